#pragma once
// The hero dash at run time: once its relic is unlocked, relic input 0 (outside a pause) adds the dash's speed
// bonus to the hero's moving-speed modifier for its time and takes back only that bonus when it ends or the
// run ends. Each tick reports the progress its bar shows: the dash still to come while it runs, the cooldown
// filling afterwards. A cooldown or time of 0 or less reports 1 or 0 without dividing.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
#include "game/porting/mobile/IHeroDashTouchState.h"
// complete: the container resolves the injected services by type
#include "game/abilities/dash/HeroDashDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/input/interfaces/IRelicInput.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class UnitEntity;

class HeroDashEntity final : public engine::Object,
                             public TalentContainer,
                             public IPlayerAbility,
                             public IDependenceOnPlayer,
                             public IHeroDashTouchState,
                             public engine::di::ITickable,
                             public engine::di::IDisposable {
public:
    static constexpr const char* DashStartTriggerKey = "OnDashStart";
    static constexpr const char* DashFinishTriggerKey = "OnDashFinish";

    // The description is the first hero dash among the hero's ability descriptions; without one the dash
    // stays off (with one line saying so).
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, IRelicInput& relicInput,
                InjectedCreatingPrefabsFactory& factory);
    void SetDescription(HeroDashDescription& description);
    void InjectHero(PlayerEntity& player, IUnitEntity* hero) override;

    void Unlock();
    void TryActivateAbility(int value);
    void DoDash();
    void FrameTick() override { Tick(); }
    void Tick();
    void RevertSpeed();
    void Dispose() override;

    // IHeroDashTouchState
    bool HasHero() const override { return m_Hero != nullptr; }
    bool IsActive() const override { return m_IsActive; }
    bool CanBeUsed() const override;
    // The cooldown's share gone by since the last dash started, 0..1.
    float Progress() const;

    UnitEntity* Hero() const { return m_Hero; }
    HeroDashDescription* Description() const { return m_Description; }
    float Cooldown() const { return m_Cooldown; }
    float Speed() const { return m_Speed; }
    float Lifetime() const { return m_Lifetime; }
    double LastUseTime() const { return m_LastUseTime; }
    float CurrentSpeedModifier() const { return m_CurrentSpeedModifier; }
    bool IsUnlockedHere() const { return m_IsUnlockedHere; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }

    engine::Event<float> OnUpdateProgress;

private:
    void OnParametersChanged() override;
    // part of whole, clamped; ifNone when whole is 0 or less.
    static float Share(double part, float whole, float ifNone);

    HeroDashDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    IRelicInput* m_RelicInput = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    UnitEntity* m_Hero = nullptr;
    float m_Cooldown = 10.0f;
    float m_Speed = 2.0f;
    float m_Lifetime = 5.0f;
    double m_LastUseTime = 0.0;
    float m_CurrentSpeedModifier = 0.0f;
    bool m_IsActive = false;
    bool m_IsLocked = false;
    bool m_IsUnlockedHere = false;
    engine::Ref<engine::SceneObject> m_Bar;
    engine::ScopedConnection m_UnlockConnection;
    engine::ScopedConnection m_RelicConnection;
};

} // namespace durnhold
