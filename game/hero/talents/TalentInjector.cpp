/*
 * Tracks the progress of the talent tree through plain pointer lists that are searched linearly.
 * Opening a branch seeds the bought list with its first row, and those talents in turn make the
 * ones in their Unlocks available. A purchase goes through SetTalent(), which reaches the
 * containers registered at that moment; a container registered later is not given the talents
 * bought before it. ApplyScheme() uses the same path to grant a secret talent, without asking
 * IsTalentAvailable() first.
 */
#include "game/hero/talents/TalentInjector.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/hero/talents/ITalentContainer.h"
#include "game/hero/talents/TalentTreeDescription.h"

namespace durnhold {
namespace {
template <class T>
bool Holds(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

void AppendFirstRow(const BranchDescription& branch, std::vector<TalentDescription*>& bought)
{
    for (const TalentData& entry : branch.Talents)
        if (entry.Position.y == 0)
            bought.push_back(entry.Talent);
}
} // namespace

TalentInjector::TalentInjector(TalentTreeDescription& talentTree) : m_TalentTree(talentTree)
{
    for (BranchDescription* branch : m_TalentTree.Branches)
        if (branch && branch->Status)
            OpenBranch(branch);
    // The branches open from the start count their first row once more; only membership counts.
    for (const BranchDescription* branch : m_AvailibleBranches)
        AppendFirstRow(*branch, m_BoughtTalents);
}

void TalentInjector::OpenBranch(BranchDescription* branch)
{
    // A branch that is already open is left alone, so its first row is not appended again.
    if (!branch || Holds(m_AvailibleBranches, branch))
        return;
    m_AvailibleBranches.push_back(branch);
    AppendFirstRow(*branch, m_BoughtTalents);
}

void TalentInjector::ImplementContainers(std::span<ITalentContainer* const> containers)
{
    for (ITalentContainer* container : containers)
        if (container && !Holds(m_TalentContainers, container))
            m_TalentContainers.push_back(container);
}

void TalentInjector::RemoveContainers(std::span<ITalentContainer* const> containers)
{
    for (ITalentContainer* container : containers)
        std::erase(m_TalentContainers, container);
}

bool TalentInjector::IsListed(const TalentDescription& talent) const
{
    return std::any_of(m_TalentContainers.begin(), m_TalentContainers.end(),
                       [&](const ITalentContainer* container) { return Holds(container->Talents(), &talent); });
}

bool TalentInjector::IsTalentAvailable(const TalentDescription& talent) const
{
    if (!IsListed(talent))
        return false;
    // Returns before the secret check, so IsSecret holds back only talents that are also locked.
    if (!talent.IsLocked)
        return true;
    const bool unlocked = std::any_of(m_BoughtTalents.begin(), m_BoughtTalents.end(), [&](const TalentDescription* bought) {
        // A bought talent the tree does not hold is passed over (its lookup logs it).
        const TalentData* entry = m_TalentTree.GetTalentData(bought);
        return entry && Holds(entry->Unlocks, &talent);
    });
    if (!unlocked)
        return false;
    return !talent.IsSecret || HasSchemeForTalent(talent);
}

bool TalentInjector::SetTalent(TalentDescription& talent)
{
    // A container may register or leave while it takes the talent: walk the list as it was.
    const std::vector<ITalentContainer*> containers = m_TalentContainers;
    bool taken = false;
    for (ITalentContainer* container : containers) {
        if (!Holds(container->Talents(), &talent))
            continue;
        taken = true;
        container->SetTalent(talent);
        // Runs once per container: a talent taken by three containers gives three entries and
        // three events. Recording comes before the event, so listeners already see a
        // non-consumable talent as bought.
        if (!talent.IsConsumable)
            m_BoughtTalents.push_back(&talent);
        OnTalentBought.Raise(talent);
    }
    return taken;
}

bool TalentInjector::IsTalentBought(const TalentDescription& talent) const { return Holds(m_BoughtTalents, &talent); }

bool TalentInjector::HasSchemeForTalent(const TalentDescription& talent) const { return Holds(m_SchemedTalents, &talent); }

BranchDescription* TalentInjector::ApplyScheme(TalentDescription*& choisenTalent)
{
    m_SchemedCandidateTalents.clear();
    // OpenBranch() lets no null into this list, so the branches are used here without a test.
    for (const BranchDescription* branch : m_AvailibleBranches)
        for (const TalentData& entry : branch->Talents)
            if (entry.Talent && entry.Talent->IsSecret && !Holds(m_SchemedTalents, entry.Talent))
                m_SchemedCandidateTalents.push_back(entry.Talent);
    if (m_SchemedCandidateTalents.empty()) {
        choisenTalent = nullptr;
        return nullptr;
    }
    // The empty case has returned above, so the bound passed to the generator is at least 1.
    const int index = engine::Random::Global().Next(static_cast<int>(m_SchemedCandidateTalents.size()));
    choisenTalent = m_SchemedCandidateTalents[static_cast<size_t>(index)];
    // The reveal is recorded before the grant, so containers and OnTalentBought listeners already
    // get true from HasSchemeForTalent(). It also keeps the talent out of later draws.
    m_SchemedTalents.push_back(choisenTalent);
    SetTalent(*choisenTalent);
    for (BranchDescription* branch : m_AvailibleBranches)
        if (branch->Contains(choisenTalent))
            return branch;
    return nullptr;
}

} // namespace durnhold
