#pragma once
// The aim dots of a ballistic turret: dots along the path its reference projectile would fly at the talent
// speed under a gravity power. Made once, from the scene's pool, and only moved afterwards; after a throw they
// can stay where it was aimed for a while (unpinned) before following the turret again.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/core/data/Tag.h"
#include "game/spider/projectiles/ProjectileDescription.h" // complete: the field list resolves references by type

namespace engine {
class SceneObject;
}

namespace durnhold {

class IParamsProvider;

class BalisticTrajectoryPainter final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BalisticTrajectoryPainter)

    std::string DotsParent; // child path holding the dots; empty: this object
    engine::templates::Template* DotPrefab = nullptr;
    durnhold::ProjectileDescription* ProjectileDescription = nullptr; // whose speed and gravity the dots follow
    TalentParameterTag* Speed = nullptr;                              // the speed talent

    template <class V>
    void Describe(V& v)
    {
        v("DotsParent", DotsParent);
        v("DotPrefab", DotPrefab);
        v("ProjectileDescription", ProjectileDescription);
        v("Speed", Speed);
    }

    // Makes the dots, hidden. A second call keeps the dots it made.
    void Init(const IParamsProvider& provider, int dotCount, float dotsInterval, float paintOffset);
    void Show();
    void Hide();
    // Nothing while unpinned.
    void Repaint(engine::Vec2 direction, float gravityPower);
    // Leaves the dots where they are in the world for time seconds of real time.
    void UnpinForTime(float time);

    bool IsPinned() const { return m_IsPinned; }
    float BaseSpeed() const { return m_BaseSpeed; }
    std::size_t DotCount() const { return m_Dots.size(); }
    // World position of dot i; (0, 0) past the end.
    engine::Vec2 DotPosition(std::size_t i) const;
    bool IsShown() const { return m_Shown; }

protected:
    void OnUpdate() override;
    // Dots left in the world by an unpin go with the painter.
    void OnDestroyed() override;

private:
    engine::SceneObject* Parent() const;

    std::vector<engine::Ref<engine::SceneObject>> m_Dots;
    engine::Ref<engine::SceneObject> m_Parent;
    const IParamsProvider* m_ParamsProvider = nullptr;
    float m_DotsInterval = 0.0f;
    float m_PaintOffset = 0.0f;
    float m_BaseSpeed = 0.0f;
    bool m_IsPinned = true;
    bool m_Shown = false;
    double m_PinAt = 0.0; // real time the dots follow the turret again
};

} // namespace durnhold
