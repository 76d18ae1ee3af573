/*
 * Turns the machine's status into a usable or unusable report for the ability bar, and fills a
 * reused panel when fired. SetSpider subscribes to the status and makes the panel once;
 * OnChangeStatus stores the answer that Activate later checks. What Activate writes depends on the
 * bought tier and the world's current branch.
 */
#include "game/abilities/shop/DungeonScannerAbility.h"

#include "engine/core/SceneObject.h"
#include "game/abilities/shop/ScannerResultView.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

const std::string& DungeonScannerAbility::Id() const
{
    static const std::string none;
    return m_Description ? m_Description->Id() : none;
}

ScannerResultView* DungeonScannerAbility::View() const { return m_View.Get(); }

void DungeonScannerAbility::Init(std::function<void(bool)> callback)
{
    m_ChangeCanActivateAbilityState = std::move(callback);
    // Its first report is false, whatever the machine is doing; the next status change tells again.
    m_CanActivate = false;
    if (m_ChangeCanActivateAbilityState)
        m_ChangeCanActivateAbilityState(false);
}

void DungeonScannerAbility::SetSpider(SpiderEntity* spider)
{
    // Dropping the old subscription first keeps a replaced machine from still driving the state; a
    // null machine leaves none.
    m_StatusChanged.Disconnect();
    m_Spider = spider;
    if (!spider)
        return;
    m_StatusChanged = spider->OnChangeStatus().AddScoped([this](SpiderStatus status) { OnChangeStatus(status); });
    if (!m_View && m_Description && m_Description->ViewPrefab && m_Factory) {
        m_View = m_Factory->Instantiate<ScannerResultView>(*m_Description->ViewPrefab, engine::Vec2{}, 0.0f);
        if (ScannerResultView* view = m_View.Get())
            view->Owner().SetActive(false);
    }
}

void DungeonScannerAbility::OnChangeStatus(SpiderStatus status)
{
    m_CanActivate = status == SpiderStatus::Immobilized && !m_IsLocked;
    if (m_ChangeCanActivateAbilityState)
        m_ChangeCanActivateAbilityState(m_CanActivate);
}

void DungeonScannerAbility::Dispose() { m_StatusChanged.Disconnect(); }

float DungeonScannerAbility::Activate()
{
    if (!m_CanActivate || !m_Description || !m_Description->Element || !m_Description->Element->CurrentAbility())
        return 0.0f;
    // Away from a branch there is nothing to read.
    DungeonBranchEntity* branch = m_World ? m_World->CurrentBranch() : nullptr;
    ScannerResultView* view = m_View.Get();
    // Leaving before the panel is switched on keeps a failed scan from showing it or costing a
    // cooldown.
    if (!branch || !view)
        return 0.0f;
    view->Owner().SetActive(true);
    const std::string& term = (*m_Description)[branch->Size()];
    // The panel is reused, so each field is cleared first; otherwise details of an earlier scan
    // could remain where the tier tells less.
    view->SetSizeTermId(std::string());
    view->SetAnomalyQuantity(-1);
    view->SetResourcesQuantity(-1);
    view->SetResources(nullptr);
    const int tier = m_Description->Element->CurrentTier;
    // The tiers add up: tier 2 passes this check and the next, so it tells size and anomalies.
    if (tier >= 1)
        view->SetSizeTermId(term);
    if (tier >= 2)
        view->SetAnomalyQuantity((branch->IsContainsRelic() ? 1 : 0) + (branch->IsContainsWowContent() ? 1 : 0));
    if (tier >= 3) {
        m_Found.clear();
        int total = 0;
        // Counts of 4, 0 and 3 give a total of 7 and list two kinds, in the description's order.
        for (const DraggingResourceDescription* kind : m_Description->SuchResources) {
            const int count = kind ? branch->Item(kind->ResourceTag) : 0;
            if (count > 0) {
                m_Found.push_back(kind);
                total += count;
            }
        }
        view->SetResourcesQuantity(total);
        // The panel gets a pointer, so the list is a member that outlives this call.
        view->SetResources(&m_Found);
    }
    return Cooldown;
}

} // namespace durnhold
