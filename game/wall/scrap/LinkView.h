#pragma once
// A link drawn between two ends: a sprite stretched from the first end to the second every physics step
// (lightning, energy links, ricochets, the machine's dash cable). Its ends are two scene objects, two fixed
// points, or a unit and the item it drags. It goes with its owner, with its own timer, or as soon as one of
// its object ends is gone.
#include <functional>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace durnhold {

class IDragging;
class IUnitEntity;

class LinkView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LinkView)

    static constexpr float MinLength = 1e-5f;

    std::string ViewPath; // the stretched sprite's object, by path; empty: the link's own object

    template <class V>
    void Describe(V& v)
    {
        v("View", ViewPath);
    }

    // A link between two scene objects.
    void Init(engine::SceneObject* firstPoint, engine::SceneObject* secondPoint);
    // A link between two fixed points.
    void Init(engine::Vec3 firstPosition, engine::Vec3 secondPosition);
    // A unit and the item it drags; the item's rope breaking calls onBreak.
    void Init(IUnitEntity* unit, IDragging* dragging, std::function<void()> onBreak);
    // The link destroys itself after that many seconds of physics steps.
    void SetDestroyTimer(float time);
    // Stops listening to the dragged item and destroys the link's object.
    void Remove();

    bool Type() const { return m_Type; }
    bool Points() const { return m_Points; }
    IDragging* Dragging() const { return m_Dragging; }
    float DestroyTimer() const { return m_DestroyTimer; }
    bool DestroyTimerOn() const { return m_DestroyTimerOn; }
    engine::SpriteRenderer* View() const;

protected:
    void OnFixedUpdate() override;
    void OnDestroyed() override;

private:
    void Place(engine::Vec2 from, engine::Vec2 to);

    bool m_Type = false;   // unit to item
    bool m_Points = false; // with m_Type false: two objects, else two fixed points
    engine::Ref<engine::SceneObject> m_FirstPoint, m_SecondPoint;
    engine::Vec3 m_FirstPosition, m_SecondPosition;
    engine::Ref<IUnitEntity> m_Unit;
    IDragging* m_Dragging = nullptr;
    engine::Ref<engine::Object> m_DraggingObject; // the item's own handle: it may go first
    std::function<void()> m_OnBreak;
    engine::ScopedConnection m_Break;
    float m_DestroyTimer = 0.0f;
    bool m_DestroyTimerOn = false;
};

} // namespace durnhold
