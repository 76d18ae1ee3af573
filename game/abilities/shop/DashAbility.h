#pragma once
// A dash of the Spider along the wall, powered by a relic-shop tier and fired from the ability bar: the
// machine flies a set distance through the air, then slides a second distance along the wall, each phase on
// its designer curve; the wall's border close ahead ends it early, and the enemies standing where it will
// land are pushed one machine height further along. The dash camera is pushed for as long as the motion runs.
// The Spider plays the dash itself (DashDownAbility throws a hook, DashUpAbility does not); this moves the
// machine between its start and its end.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/shop/DashDownDescription.h"
#include "game/core/camera/ICameraTrigger.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/IShopAbility.h"

namespace engine {
class Collider;
class SceneObject;
} // namespace engine

namespace durnhold {

class CameraDescriptionBase;
class CameraEntity;
class SpiderEntity;
class TalentParameterTag;
class UnitView;

class DashAbility : public IPlayerAbility,
                    public IShopAbility,
                    public IDependenceOnSpider,
                    public ICameraTrigger,
                    public engine::di::ITickable,
                    public engine::di::IDisposable {
public:
    // What tells the two dashes apart.
    struct Constants {
        engine::Vec2 Direction;  // along the wall: (0, -1) down, (0, 1) up
        float RayStart = 0.0f;   // border ray start, along the direction from the Spider
        float AirRayLength = 0.0f;
        float WallRayLength = 0.0f;
        bool IsDown = false;     // passed to SpiderEntity::EndDash: the hook is reeled back
        const char* Name = "";   // for log lines
    };
    static constexpr std::size_t MaxLandingColliders = 32; // colliders the landing-zone query reports

    ~DashAbility() override;

    // IPlayerAbility
    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    // IShopAbility. Activate starts the dash and returns the tier's cooldown; 0 and nothing started while the
    // dash cannot be activated or no tier is bought.
    const std::string& Id() const override;
    float Activate() override;
    // Keeps the callback and registers the ability with the camera.
    void Init(std::function<void(bool)> callback) override;
    // IDependenceOnSpider: the dash camera follows the machine.
    void SetSpider(SpiderEntity* spider) override;
    // ICameraTrigger
    engine::Event<CameraDescriptionBase*>& OnTriggerStart() override { return m_OnTriggerStart; }
    engine::Event<CameraDescriptionBase*>& OnTriggerEnd() override { return m_OnTriggerEnd; }
    // Reports IsCanActivate to the callback, once it has one.
    void FrameTick() override;
    // The end of the run: the camera no longer listens, and a dash under way stops where it is.
    void Dispose() override;

    // Not locked, the Spider walking or at a cave entrance, and not dashing already.
    bool IsCanActivate() const;
    // The motion (air and wall phases) is under way.
    bool IsMoving() const;
    // The landing-zone push is under way.
    bool IsDispersing() const;
    engine::SceneObject* SpeedEffect() const;
    const Constants& DashConstants() const { return m_Constants; }
    const DashDownDescription* Description() const { return m_Description; }

protected:
    explicit DashAbility(const Constants& constants);
    void InjectDescription(DashDownDescription& description, CameraEntity& camera);

private:
    void OnPrepareDash();
    engine::async::Routine DashCoroutine();
    engine::async::Routine DisperseCoroutine();
    bool IsBorderAhead(float length) const;
    float TierValue(const TalentParameterTag* tag) const;
    // The rate behind the tag; one warning naming relic and tag when it is not above 0.
    float PhaseRate(const TalentParameterTag* tag) const;
    void PlaceSpider(engine::Vec2 start, engine::Vec2 end, const engine::AnimationCurve& curve, float t);
    void ShowSpeedEffect();
    void HideSpeedEffect();
    void EndTrigger();
    void StopRoutines();

    Constants m_Constants;
    DashDownDescription* m_Description = nullptr;
    CameraEntity* m_Camera = nullptr;
    SpiderEntity* m_Spider = nullptr;
    std::function<void(bool)> m_OnChangeCanActivate;
    engine::Event<CameraDescriptionBase*> m_OnTriggerStart;
    engine::Event<CameraDescriptionBase*> m_OnTriggerEnd;
    engine::Ref<engine::SceneObject> m_SpeedEffect;
    engine::async::RoutineHandle m_Dash;
    engine::async::RoutineHandle m_Disperse;
    std::array<engine::Collider*, MaxLandingColliders> m_Found{};
    std::vector<engine::Ref<UnitView>> m_Landing; // the enemies found in the landing zone at the start
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0); // the Spider's prepare callback checks it
    bool m_Registered = false;
    bool m_IsLocked = false;
};

} // namespace durnhold
