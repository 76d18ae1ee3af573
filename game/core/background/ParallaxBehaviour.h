#pragma once
// Moves groups of background objects by a share of the camera's movement, each group at its own speed, and
// turns band groups into three tiles that wrap around the camera vertically. Idle until Init (by its owner,
// or at start with IsAutoInit); ResetPosition re-aligns the groups whenever the owner is rebuilt.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/core/background/ParallaxGroup.h"
#include "game/core/weather/WeatherType.h"

namespace durnhold {

class ParallaxBehaviour : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ParallaxBehaviour)

    // Groups are made in code; the data sets how the whole follows the camera.
    template <class V>
    void Describe(V& v)
    {
        v("IsMovingX", IsMovingX);
        v("IsMovingY", IsMovingY);
        v("IsAutoInit", IsAutoInit);
        v("IsIgnoreChangeTrigger", IsIgnoreChangeTrigger);
    }

    std::vector<ParallaxGroup> Groups;
    bool IsMovingX = true;
    bool IsMovingY = false;
    engine::Ref<engine::SceneObject> FirstTargetPosition; // the camera's reference position at reset; null: this object
    bool IsAutoInit = false;
    bool IsIgnoreChangeTrigger = false;

    void Init();
    void ResetPosition();
    void UpdatePosition(engine::Vec2 delta);
    void SetLock(bool isLocked) { m_IsLockedParallax = isLocked; }
    void SetTarget(engine::SceneObject* target);
    void ResetTarget();

    engine::SceneObject* CurrentTarget() const { return m_Target.Get(); }
    engine::Vec2 TargetPosition() const;
    bool IgnoreChangeTrigger() const { return IsIgnoreChangeTrigger; }
    bool IsInit() const { return m_IsInit; }
    bool IsLockedParallax() const { return m_IsLockedParallax; }
    engine::Vec2 TargetPositionLast() const { return m_TargetPositionLast; }
    // The weather of the first background part on the groups' objects; Day when there is none.
    WeatherType GetCurrentWeather() const;

    // Builds the band tiles; runs when the component starts.
    void BuildBands();

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    bool m_IsInit = false;
    bool m_IsLockedParallax = false;
    bool m_BandsBuilt = false;
    engine::Vec2 m_TargetPositionLast;
    engine::Ref<engine::SceneObject> m_Target;
};

} // namespace durnhold
