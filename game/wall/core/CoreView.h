#pragma once
// The core, where the final fight is decided. When the machine first enters its area the lamps light one by
// one for the keys the chosen profile holds and show the denied look for the missing ones; with too few keys
// the boss's last phase kills the machine, with all of them the core fires: the enemies are cleared, the day
// stands still, the beam bursts the eye and the boss dies. A profile whose boss is dead sees every lamp lit
// and an inert core.
//
// Lifetimes: the boss's callback holds the core by Ref (the awakening can outlast it); the core's routines
// stop with it, and a sequence cut short (destroyed, deactivated) stops the laser loop, hides the beam and
// gives the player's music volume back before anything can store the faded one.
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class CollisionTriggerBase;
class CoreKeyView;
class ICoreBoss;
class ICoreFoe;
class LinkView;
class ProfileEntity;
class ProfileEntityContainer;
class TimeEntity;

class CoreView final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(CoreView)

    // The sequence's waits, s of scaled time from the boss's callback.
    static constexpr double ClearWait = 3.1;
    static constexpr double LaserWait = 3.0;
    static constexpr double EyeDeathWait = 0.5;
    static constexpr float DeathBossSpeed = 0.07f;

    // Objects by path from the core's object.
    std::vector<std::string> LampsRendereres; // the lamps, in lighting order: one per key required
    float TimeBetweenEnabledLamp = 0.5f;      // s of scaled time after each lamp
    std::string TriggerPath;                  // the core's area (a contact relay)
    std::string LinkViewPath;                 // the beam
    std::string LaserPredictionPath;          // the laser's warning look
    engine::LayerMask SpiderLayerMask = 0;
    AudioClipContext LampEnabledSound;
    AudioClipContext LaserSoundLoop;
    AudioClipContext CorePrepared;
    std::vector<std::string> CoreLaserViewDisabled; // shown when keys are missing

    template <class V>
    void Describe(V& v)
    {
        v("LampsRendereres", LampsRendereres);
        v("TimeBetweenEnabledLamp", TimeBetweenEnabledLamp);
        v("Trigger", TriggerPath);
        v("LinkView", LinkViewPath);
        v("LaserPrediction", LaserPredictionPath);
        v("SpiderLayerMask", SpiderLayerMask);
        v("LampEnabledSound", LampEnabledSound);
        v("LaserSoundLoop", LaserSoundLoop);
        v("CorePrepared", CorePrepared);
        v("CoreLaserViewDisabled", CoreLaserViewDisabled);
    }

    // Any of them may be missing (a scene without a run): the core then does what it can without them.
    void Inject(ICoreBoss* boss, ICoreFoe* foe, TimeEntity* time, ProfileEntityContainer* profiles);

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collider) override;

    bool IsEnabled() const { return m_IsEnabled; }
    bool IsRegistered() const { return m_Trigger.Relay() != nullptr; }
    bool IsSequenceRunning() const;
    bool IsFading() const { return m_FadeStart.has_value(); }
    bool IsLaserLoopRunning() const { return m_LaserSource.stop_possible() && !m_LaserSource.stop_requested(); }
    const std::vector<engine::Ref<CoreKeyView>>& Lamps() const { return m_Lamps; }
    CollisionTriggerBase* Trigger() const { return m_Trigger.Relay(); }
    LinkView* Beam() const;
    engine::SceneObject* LaserPrediction() const { return m_LaserPrediction.Get(); }

protected:
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::async::Routine EnabledLampsRoutine();
    engine::async::Routine DeathBossRoutine();
    engine::async::Routine BossThemeFade();
    void OnBossArrived();
    // Ends a sequence cut short: the loop stops, the beam hides, the music volume comes back.
    void StopSequence();
    void RestoreMusicVolume();
    ProfileEntity* Profile() const;
    engine::SceneObject* Resolve(const std::string& path, const char* field);

    ICoreBoss* m_Boss = nullptr;
    ICoreFoe* m_Foe = nullptr;
    TimeEntity* m_Time = nullptr;
    ProfileEntityContainer* m_Profiles = nullptr;

    std::vector<engine::Ref<CoreKeyView>> m_Lamps; // found at start; a missing lamp keeps its place
    std::vector<engine::Ref<engine::SceneObject>> m_LaserViewDisabled;
    TriggerRelayLink m_Trigger;
    engine::Ref<LinkView> m_Beam;
    engine::Ref<engine::SceneObject> m_LaserPrediction;
    bool m_IsEnabled = false;
    engine::async::RoutineHandle m_LampsRoutine;
    engine::async::RoutineHandle m_DeathRoutine;
    engine::async::RoutineHandle m_FadeRoutine;
    std::stop_source m_LaserSource{std::nostopstate};
    std::optional<float> m_FadeStart; // the player's music volume while a fade runs
};

} // namespace durnhold
