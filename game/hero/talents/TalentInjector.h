#pragma once
// The run's talent tree at run time: which branches are open, which talents count as bought, which secret
// talents schemes have revealed, and which parts take talents. It decides what may be bought and hands a
// bought talent to every registered part that lists it. One per game scene, made with the run's tree; it
// keeps nothing between runs.
#include <span>
#include <vector>

#include "engine/core/Event.h"

namespace durnhold {

class BranchDescription;
class ITalentContainer;
class TalentDescription;
class TalentTreeDescription;

class TalentInjector {
public:
    // Opens every branch whose Status is set, in tree order.
    explicit TalentInjector(TalentTreeDescription& talentTree);

    const TalentTreeDescription& TalentTree() const { return m_TalentTree; }
    // The open branches in opening order: the tree window's tabs.
    const std::vector<BranchDescription*>& Branches() const { return m_AvailibleBranches; }
    const std::vector<TalentDescription*>& BoughtTalents() const { return m_BoughtTalents; }
    const std::vector<ITalentContainer*>& TalentContainers() const { return m_TalentContainers; }

    // Once per branch: appends it and counts its row-0 talents as bought, without applying them anywhere.
    void OpenBranch(BranchDescription* branch);

    // Each container is registered once, in registration order.
    void ImplementContainers(std::span<ITalentContainer* const> containers);
    void RemoveContainers(std::span<ITalentContainer* const> containers);

    // Whether the talent may be bought now: it must reach a registered container (else a purchase would pay
    // for nothing); then an unlocked talent always may, a locked one once a bought talent unlocks it, and a
    // secret one only after a scheme revealed it.
    bool IsTalentAvailable(const TalentDescription& talent) const;
    // Applies a bought talent to every registered container that lists it, in registration order, recording
    // it as bought (unless consumable) and raising OnTalentBought once per container. Answers whether any
    // container took it: the talent window pays only then.
    bool SetTalent(TalentDescription& talent);
    bool IsTalentBought(const TalentDescription& talent) const;
    bool HasSchemeForTalent(const TalentDescription& talent) const;
    // Reveals and grants one unrevealed secret talent of the open branches, drawn uniformly (a talent in two
    // open branches weighs twice); returns the first open branch holding it, none (chosen none) when there is
    // no candidate.
    BranchDescription* ApplyScheme(TalentDescription*& choisenTalent);

    engine::Event<TalentDescription&> OnTalentBought;

private:
    bool IsListed(const TalentDescription& talent) const;

    TalentTreeDescription& m_TalentTree;
    std::vector<ITalentContainer*> m_TalentContainers;
    std::vector<TalentDescription*> m_BoughtTalents;
    std::vector<TalentDescription*> m_SchemedTalents;
    std::vector<TalentDescription*> m_SchemedCandidateTalents;
    std::vector<BranchDescription*> m_AvailibleBranches;
};

} // namespace durnhold
