/*
 * Turns the machine's status and the presence of a battle into a camera description and announces
 * each switch through the two trigger events. Inject stores the sources, builds the table and
 * connects; after that, status, wave and boss notices go through SetState, which computes a code,
 * to SetCamera, which looks it up. The connections are dropped while the component is disabled.
 */
#include "game/spider/machine/SpiderCameraState.h"

#include "game/core/audio/IWaveNotifier.h"
#include "game/core/camera/CameraEntity.h"
#include "game/spider/machine/IBossSpawnNotifier.h"
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

void SpiderCameraState::Fill()
{
    using C = SpiderCamera;
    // Emptied first, so that a repeated Inject rebuilds the table from the fields.
    m_CameraDescriptions.clear();
    const std::pair<C, CameraDescriptionBase*> pairs[] = {
        {C::ImmobilizedSpiderDay, ImmobilizedSpiderState}, {C::ImmobilizedSpiderNight, ImmobilizedBattleSpiderState},
        {C::MobilizedSpiderDay, MobilizedSpiderState},     {C::MobilizedSpiderNight, MobilizedBattleSpiderState},
        {C::DockingSpiderDay, DockingSpiderState},         {C::DockingSpiderNight, DockingSpiderBattleState},
        {C::UndockingSpiderDay, UndockingSpiderState},     {C::UndockingSpiderNight, UndockingSpiderBattleState},
        {C::WaitingSpiderDay, WaitingSpiderState},         {C::WaitingSpiderNight, WaitingBattleSpiderState},
        {C::WaitingIntoSpiderDay, WaitingIntoSpiderState}, {C::WaitingIntoSpiderNight, WaitingIntoSpiderBattleState},
    };
    for (const auto& [code, description] : pairs) {
        if (!description)
            continue;
        m_CameraDescriptions[code] = description;
        // Descriptions of this kind are handed the machine here, so m_Spider must be set before
        // Fill runs.
        if (auto* spider = dynamic_cast<SpiderCameraDescription*>(description))
            spider->Inject(m_Spider);
    }
}

void SpiderCameraState::Inject(CameraEntity* camera, SpiderEntity* spider, IWaveNotifier* foe, IBossSpawnNotifier* boss)
{
    m_Spider = spider;
    m_Foe = foe;
    m_Boss = boss;
    Fill();
    m_Camera = camera;
    if (m_Camera)
        m_Camera->AddTrigger(this);
    if (Enabled())
        Subscribe();
    m_OnTriggerStart(MobilizedSpiderState);
}

// Reached from both Inject and OnEnabled: enabling before Inject finds null sources and connects
// nothing, and Inject then connects by itself if the component is already enabled.
void SpiderCameraState::Subscribe()
{
    if (m_Spider)
        m_Status = m_Spider->OnChangeStatus().AddScoped([this](SpiderStatus status) { OnChangeStatus(status); });
    if (m_Foe)
        m_Wave = m_Foe->OnWaveSpawned().AddScoped([this](bool started) {
            // Kept for IsBattle, which the next status change reads.
            m_IsWave = started;
            OnBattle(started);
        });
    if (m_Boss)
        m_BossPhase = m_Boss->OnBossSpawnedStateChange().AddScoped([this](bool spawned) { OnBattle(spawned); });
}

void SpiderCameraState::OnEnabled() { Subscribe(); }

void SpiderCameraState::OnDisabled()
{
    m_Status.Disconnect();
    m_Wave.Disconnect();
    m_BossPhase.Disconnect();
}

bool SpiderCameraState::IsBattle() const { return m_IsWave || (m_Boss && m_Boss->IsSpawned()); }

void SpiderCameraState::OnDestroyed()
{
    OnDisabled();
    if (m_Camera)
        m_Camera->RemoveTrigger(this);
    // A description is released only while it still points at this machine, so one that has since
    // been given another machine keeps it.
    for (auto& [code, description] : m_CameraDescriptions)
        if (auto* spider = dynamic_cast<SpiderCameraDescription*>(description); spider && m_Spider
            && spider->Spider == static_cast<ISpiderCameraTarget*>(m_Spider))
            spider->Inject(nullptr);
}

// Asks IsBattle, unlike OnBattle, so a boss phase that outlasts a wave counts as night again from
// the next status change.
void SpiderCameraState::OnChangeStatus(SpiderStatus status) { SetState(status, IsBattle() ? TimeState::Night : TimeState::Day); }

void SpiderCameraState::OnBattle(bool isBattle)
{
    // Only the notice's own flag counts: a wave ending during a boss phase gives the day's description.
    if (m_Spider)
        SetState(m_Spider->CurrentStatus(), isBattle ? TimeState::Night : TimeState::Day);
}

void SpiderCameraState::SetState(SpiderStatus status, TimeState time)
{
    // CanDocking has no camera code of its own and shares the mobilized one.
    const SpiderStatus counted = status == SpiderStatus::CanDocking ? SpiderStatus::Mobilized : status;
    // The sum matches the SpiderCamera numbering: status number 3 at night gives 201 + 3 = 204,
    // DockingSpiderNight.
    SetCamera(static_cast<SpiderCamera>(static_cast<int>(counted) + static_cast<int>(time)));
}

void SpiderCameraState::SetCamera(SpiderCamera code)
{
    const auto found = m_CameraDescriptions.find(code);
    if (found == m_CameraDescriptions.end())
        return;
    // The end is raised before m_Current changes, so its listeners still read the old description
    // there. A code that is already current raises an end and a start again.
    if (m_Current)
        m_OnTriggerEnd(m_Current);
    m_Current = found->second;
    m_OnTriggerStart(m_Current);
}

} // namespace durnhold
