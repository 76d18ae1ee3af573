#pragma once
// On the Spider: picks the camera description for the machine's status, by day or in battle (a night wave or
// a boss phase running), and hands it to the camera service as its trigger.
#include <map>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/IWaveNotifier.h" // complete: the container injects it
#include "game/core/camera/CameraEntity.h"
#include "game/core/camera/ICameraTrigger.h"
#include "game/core/camera/SpiderCameraDescription.h"
#include "game/porting/mobile/SpiderStatus.h"
#include "game/spider/machine/IBossSpawnNotifier.h" // likewise
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

class CameraDescriptionBase;

class SpiderCameraState final : public engine::Component, public ICameraTrigger, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SpiderCameraState)

    enum class TimeState { Day = 101, Night = 201 };
    // TimeState + the status number.
    enum class SpiderCamera {
        WaitingSpiderDay = 101, ImmobilizedSpiderDay = 102, MobilizedSpiderDay = 103, DockingSpiderDay = 104,
        UndockingSpiderDay = 105, WaitingIntoSpiderDay = 106,
        WaitingSpiderNight = 201, ImmobilizedSpiderNight = 202, MobilizedSpiderNight = 203, DockingSpiderNight = 204,
        UndockingSpiderNight = 205, WaitingIntoSpiderNight = 206,
    };

    CameraDescriptionBase* ImmobilizedSpiderState = nullptr;
    CameraDescriptionBase* ImmobilizedBattleSpiderState = nullptr;
    CameraDescriptionBase* DockingSpiderState = nullptr;
    CameraDescriptionBase* DockingSpiderBattleState = nullptr;
    CameraDescriptionBase* UndockingSpiderState = nullptr;
    CameraDescriptionBase* UndockingSpiderBattleState = nullptr;
    CameraDescriptionBase* MobilizedSpiderState = nullptr;
    CameraDescriptionBase* MobilizedBattleSpiderState = nullptr;
    CameraDescriptionBase* WaitingSpiderState = nullptr;
    CameraDescriptionBase* WaitingBattleSpiderState = nullptr;
    CameraDescriptionBase* WaitingIntoSpiderState = nullptr;
    CameraDescriptionBase* WaitingIntoSpiderBattleState = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("ImmobilizedSpiderState", ImmobilizedSpiderState);
        v("ImmobilizedBattleSpiderState", ImmobilizedBattleSpiderState);
        v("DockingSpiderState", DockingSpiderState);
        v("DockingSpiderBattleState", DockingSpiderBattleState);
        v("UndockingSpiderState", UndockingSpiderState);
        v("UndockingSpiderBattleState", UndockingSpiderBattleState);
        v("MobilizedSpiderState", MobilizedSpiderState);
        v("MobilizedBattleSpiderState", MobilizedBattleSpiderState);
        v("WaitingSpiderState", WaitingSpiderState);
        v("WaitingBattleSpiderState", WaitingBattleSpiderState);
        v("WaitingIntoSpiderState", WaitingIntoSpiderState);
        v("WaitingIntoSpiderBattleState", WaitingIntoSpiderBattleState);
    }

    // Registers with the camera and starts with the mobilized description. Without a roster or a boss in the
    // run, their battles never come.
    void Inject(CameraEntity* camera, SpiderEntity* spider, IWaveNotifier* foe, IBossSpawnNotifier* boss);
    // A code without a description leaves the current one in place.
    void SetCamera(SpiderCamera code);
    void SetState(SpiderStatus status, TimeState time);
    CameraDescriptionBase* CurrentCameraDescription() const { return m_Current; }
    const std::map<SpiderCamera, CameraDescriptionBase*>& CameraDescriptions() const { return m_CameraDescriptions; }

    engine::Event<CameraDescriptionBase*>& OnTriggerStart() override { return m_OnTriggerStart; }
    engine::Event<CameraDescriptionBase*>& OnTriggerEnd() override { return m_OnTriggerEnd; }

    // A night wave or a boss phase runs.
    bool IsBattle() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Fill();
    void Subscribe();
    void OnChangeStatus(SpiderStatus status);
    void OnBattle(bool isBattle);

    CameraEntity* m_Camera = nullptr;
    SpiderEntity* m_Spider = nullptr;
    IWaveNotifier* m_Foe = nullptr;
    IBossSpawnNotifier* m_Boss = nullptr;
    bool m_IsWave = false; // as the roster's last notice said
    std::map<SpiderCamera, CameraDescriptionBase*> m_CameraDescriptions;
    CameraDescriptionBase* m_Current = nullptr;
    engine::Event<CameraDescriptionBase*> m_OnTriggerStart;
    engine::Event<CameraDescriptionBase*> m_OnTriggerEnd;
    engine::ScopedConnection m_Status;
    engine::ScopedConnection m_Wave;
    engine::ScopedConnection m_BossPhase;
};

} // namespace durnhold
