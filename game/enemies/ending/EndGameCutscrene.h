#pragma once
// The scripted ending after the boss's eye is destroyed: the player loses control, the enemies are cleared,
// and after a pause the Spider drives itself to this trigger; arriving starts the ending music, hides the
// boss, counts the win and raises a figure from the Spider. Only the first arrival after the eye's death
// counts; a Spider that already stands in the trigger when the drive begins has arrived then (it would touch
// nothing new and wait there for good). The drive and the rise run on this component and stop with it.
#include <stop_token>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/core/achievements/Stat.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace durnhold {

class BossEntity;
class CollisionTriggerBase;
class FoeEntity;
class InjectedCreatingPrefabsFactory;
class IBossSpider;
class PlayerEntity;
class PlayerInputSystemHandler;
class TimeEntity;

class EndGameCutscrene final : public engine::Component,
                               public engine::assets::Describable,
                               public ICollisionTriggerEnter,
                               public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(EndGameCutscrene)
    static constexpr double ClearAgainAfter = 0.1; // s
    static constexpr double DriveAfter = 15.0;     // s

    std::string TriggerPath;                       // the child holding the trigger; empty: this object
    engine::LayerMask Layer = 0;                   // colliders that count as the Spider arriving
    float AwaitingTime = 2.0f;                     // s after arrival before the figure shows
    engine::templates::Template* UnitObject = nullptr; // the figure
    engine::Vec2 DirectionMoving{0.0f, 3.0f};      // world units the figure rises, relative to the Spider
    float SpeedMultiplier = 1.0f;                  // the rise lasts 1/SpeedMultiplier s
    AudioClipContext EndGameMusic;
    Stat* StatWin = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", TriggerPath);
        v("Layer", Layer);
        v("AwaitingTime", AwaitingTime);
        v("UnitObject", UnitObject);
        v("DirectionMoving", DirectionMoving);
        v("SpeedMultiplier", SpeedMultiplier);
        v("EndGameMusic", EndGameMusic);
        v("StatWin", StatWin);
    }

    // Each may be absent (tests); without the boss nothing ever starts. The figure is made through the
    // factory, which fills its components' dependencies; without one it is a plain copy.
    void Inject(IBossSpider* spider, BossEntity* boss, PlayerInputSystemHandler* inputHandler, PlayerEntity* player,
                TimeEntity* time, FoeEntity* foe, InjectedCreatingPrefabsFactory* factory = nullptr);

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    bool IsTrigger() const { return m_IsTrigger; }
    bool IsEyeDead() const { return m_IsEyeDead; }
    engine::SceneObject* Figure() const { return m_Figure.Get(); }
    CollisionTriggerBase* Trigger() const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnEyeDeath();
    engine::async::Routine Drive();
    engine::async::Routine Rise();
    void Arrive();

    IBossSpider* m_Spider = nullptr;
    BossEntity* m_Boss = nullptr;
    PlayerInputSystemHandler* m_InputHandler = nullptr;
    PlayerEntity* m_Player = nullptr;
    TimeEntity* m_Time = nullptr;
    FoeEntity* m_Foe = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;

    TriggerRelayLink m_Trigger;
    engine::ScopedConnection m_EyeDeath;
    engine::Ref<engine::SceneObject> m_Figure;
    std::stop_source m_MusicToken{std::nostopstate};
    bool m_IsTrigger = false;
    bool m_IsEyeDead = false;
    int m_Inside = 0; // colliders of Layer touching the trigger now
};

} // namespace durnhold
