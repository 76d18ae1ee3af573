/*
 * Connects unlocks, the construction window, the wallet and the three replicator kinds. Inject
 * wires the signals, an unlock adds a kind to the available list, and that list decides what is
 * ticked and what can be built. The input opens the window through ShowBuildUI, and a choice
 * reaches BuildReplicator, which pays, places the replicator and remembers the entrance. Dispose
 * cuts the connections and locks the kinds again.
 */
#include "game/abilities/replicators/ReplicatorsAbility.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/porting/mobile/OpenConstructionWindowButton.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

ReplicatorsAbility::ReplicatorsAbility() = default;

ReplicatorsAbility::~ReplicatorsAbility()
{
    // The slot is shared, so it is cleared only while it still points here; another ability that
    // has registered since keeps its place.
    if (OpenConstructionWindowButton::ReplicatorsAbility.Get() == this)
        OpenConstructionWindowButton::ReplicatorsAbility.Clear();
}

void ReplicatorsAbility::Inject(InjectedCreatingPrefabsFactory& factory, PlayerWalletEntity& wallet,
                                ReplicatorAbilityDescription* description, IConstructionInput* input)
{
    m_Factory = &factory;
    m_Wallet = &wallet;
    m_Description = description;
    if (!description)
        Log::w("ReplicatorsAbility: no ReplicatorAbilityDescription in the run's settings; the construction window never opens");
    // The kinds are injected before the loop below, which reads their descriptions; a kind without
    // one gets no unlock handler and never becomes available.
    factory.Inject(m_Combine);
    factory.Inject(m_Repair);
    factory.Inject(m_Turret);
    if (input) {
        m_Build = input->OnBuild().AddScoped([this] { ShowBuildUI(); });
        m_BuildClose = input->OnBuildClose().AddScoped([this] { HideBuildUI(); });
    }
    m_AvailibleReplicators.clear();
    // After each kind's own handler, which registers the kind with the talents.
    for (ReplicatorEntity* kind : m_Replicators)
        if (ReplicatorDescription* d = kind->Description())
            m_Unlocks.push_back(d->OnUnlock.AddScoped([this] { TryUnlockReplicator(); }));
    OpenConstructionWindowButton::ReplicatorsAbility.Set(this);
}

void ReplicatorsAbility::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    m_Repair.SetSpider(spider);
    m_Turret.SetSpider(spider);
}

// The signal does not tell which kind was unlocked, so all three are checked. The search keeps a
// kind from being listed twice, which would tick it twice per frame. Kinds are appended, so the
// list follows the order of unlocking.
void ReplicatorsAbility::TryUnlockReplicator()
{
    for (ReplicatorEntity* kind : m_Replicators)
        if (kind->IsUnlocked()
            && std::find(m_AvailibleReplicators.begin(), m_AvailibleReplicators.end(), kind) == m_AvailibleReplicators.end())
            m_AvailibleReplicators.push_back(kind);
}

void ReplicatorsAbility::FrameTick()
{
    for (ReplicatorEntity* kind : m_AvailibleReplicators)
        kind->Tick();
}

bool ReplicatorsAbility::CanBuild() const
{
    if (!m_Spider || m_Spider->CurrentStatus() != SpiderStatus::Immobilized || m_AvailibleReplicators.empty())
        return false;
    const DungeonBranchEntity* branch = m_World ? m_World->CurrentBranch() : nullptr;
    if (!branch)
        return false;
    const engine::Vec2 enter = branch->EnterPosition();
    // Exact comparison works because the stored points are unchanged copies of EnterPosition; it
    // relies on a branch returning the same value each time.
    return std::none_of(m_ReplicatorPositions.begin(), m_ReplicatorPositions.end(),
                        [&](engine::Vec2 p) { return p.x == enter.x && p.y == enter.y; });
}

const std::string* ReplicatorsAbility::WindowId() const
{
    return m_Description && m_Description->ConstructionWindow ? &m_Description->ConstructionWindow->ID() : nullptr;
}

void ReplicatorsAbility::ShowBuildUI()
{
    const std::string* id = WindowId();
    if (!id || !CanBuild() || m_IsWindowOpened || m_IsLocked)
        return;
    m_IsWindowOpened = true;
    // Connected before the window is requested, so a close reported during SetWindow is already
    // heard.
    m_WindowClosed = WindowsAggregator::OnCloseWindow.AddScoped([this](const std::string& closed) { OnCloseWindow(closed); });
    WindowsAggregator::SetWindow(*id, false);
    // A window the scene cannot show never reports its closing: the construction input would stay dead.
    if (!WindowsAggregator::IsWindowOpened(*m_Description->ConstructionWindow)) {
        m_IsWindowOpened = false;
        m_WindowClosed = {};
    }
}

void ReplicatorsAbility::HideBuildUI()
{
    // Only asks for the close; m_IsWindowOpened is reset by OnCloseWindow once the aggregator
    // reports it.
    if (const std::string* id = WindowId(); id && m_IsWindowOpened)
        WindowsAggregator::CloseWindow(*id);
}

void ReplicatorsAbility::OnCloseWindow(const std::string& id)
{
    const std::string* own = WindowId();
    // The signal carries the id of whichever window closed, so others are ignored here.
    if (!own || id != *own)
        return;
    m_IsWindowOpened = false;
    m_WindowClosed = {};
}

void ReplicatorsAbility::BuildReplicator(const ReplicatorDescription* description)
{
    // Checked again because the window may have been open for a while: the Spider's status or the
    // lock can have changed since ShowBuildUI.
    if (!CanBuild() || m_IsLocked)
        return;
    for (ReplicatorEntity* kind : m_AvailibleReplicators) {
        // A null or unavailable description matches no kind, so the loop builds nothing and the
        // window simply closes.
        if (!description || kind->Description() != description)
            continue;
        if (!kind->CanBuildOneMore()) {
            Log::i(CantBuildOneMore + description->AssetName());
            AdvancedAudioManager::PlayButtonUI(false);
            return;
        }
        Build(*kind);
        break;
    }
    HideBuildUI();
}

void ReplicatorsAbility::Build(ReplicatorEntity& kind)
{
    ReplicatorDescription* description = kind.Description();
    const DungeonBranchEntity* branch = m_World ? m_World->CurrentBranch() : nullptr;
    // Nothing is paid for a build that cannot happen.
    if (!branch || !m_Factory || !description || !description->Prefab) {
        Log::e("ReplicatorsAbility: " + (description ? description->AssetPath() : std::string("a kind without a description"))
               + (branch ? ": field 'Prefab': missing" : ": no current cave branch") + "; nothing is built and nothing spent");
        return;
    }
    const engine::Vec2 enter = branch->EnterPosition();
    // Must come before kind.Build: NextCost depends on the number already built, and building
    // raises it. With none standing, entry 0 is paid; paying afterwards would charge entry 1.
    SpendResources(kind);
    kind.Build({enter.x + BuildOffsetX, enter.y}, *m_Factory);
    // The entrance itself is stored, not the shifted spot where the replicator stands, since
    // CanBuild compares with the entrance. For an entrance at x = 3 the replicator stands at 2.5
    // but 3 is remembered.
    m_ReplicatorPositions.push_back(enter);
    AdvancedAudioManager::Play(description->BuildingSound, AudioContext(enter, false));
    if (m_Description && m_Description->StatReplicator)
        SdkController::StatIncrease(m_Description->StatReplicator);
}

void ReplicatorsAbility::SpendResources(const ReplicatorEntity& kind)
{
    if (!m_Wallet)
        return;
    // Entries without a resource or without its tag are skipped. A cost of 5 at a modifier of 0.75
    // takes a balance of 10 down to 7.
    for (const ResouceData& cost : kind.NextCost())
        if (cost.Resource && cost.Resource->ResourceTag) {
            const ResourceTag* tag = cost.Resource->ResourceTag;
            m_Wallet->Set(tag, (*m_Wallet)[tag] - kind.SpentAmount(cost.Value));
        }
}

void ReplicatorsAbility::Dispose()
{
    // Handlers go first, so nothing here reacts while the descriptions are being reset below.
    m_Build = {};
    m_BuildClose = {};
    m_WindowClosed = {};
    m_Unlocks.clear();
    for (ReplicatorEntity* kind : m_Replicators) {
        kind->StopListening();
        // The unlocked state lives in the description, not in the kind, so it has to be cleared
        // there or it would outlast this ability.
        if (ReplicatorDescription* d = kind->Description())
            d->SetIsUnlocked(false);
    }
    if (OpenConstructionWindowButton::ReplicatorsAbility.Get() == this)
        OpenConstructionWindowButton::ReplicatorsAbility.Clear();
}

} // namespace durnhold
