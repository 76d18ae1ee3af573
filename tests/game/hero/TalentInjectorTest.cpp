// The run's talent tree: what may be bought, what a purchase reaches, branches opening, and schemes.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/log/Log.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "tests/game/hero/HeroTestSupport.h"

namespace durnhold {
namespace {

using herotest::RecordingContainer;
using herotest::TalentShelf;

// Exercises the run's talent injector, which stands between the tree's branches and the containers
// that take talents. A test fills the tree, builds an injector on it and registers recording
// containers through the fixture. Purchases then go through the injector, which checks
// availability, forwards the talent to the containers listing it and keeps the list of bought
// ones. The tree has to be filled before the injector is built, because construction opens the
// branches whose status is true.
class TalentInjectorTest : public ::testing::Test {
protected:
    // A container listing the talents, registered with the injector.
    RecordingContainer& Listing(TalentInjector& injector, std::vector<TalentDescription*> talents)
    {
        // A deque keeps references to its elements valid when more are added at the end. The
        // returned reference and the pointer held by the injector would dangle after a later call
        // if this were a growing vector.
        RecordingContainer& c = m_Containers.emplace_back();
        c.talents = std::move(talents);
        // The injector takes a range of interface pointers, so a single container is wrapped in an
        // array of one.
        ITalentContainer* registered[] = {&c};
        injector.ImplementContainers(registered);
        return c;
    }

    TalentShelf shelf;
    TalentTreeDescription tree;

private:
    // Fixture members outlive the injectors, which are locals of the test bodies, so a registered
    // pointer stays valid for the injector's whole life.
    std::deque<RecordingContainer> m_Containers;
};

// Opening a branch marks its row 0 talents as bought, which is what gives the next row something
// to be unlocked by. The talent in row 1 stays unbought, and a branch without talents opens like
// the others.
TEST_F(TalentInjectorTest, OpenBranchesStartWithTheirFirstRowBoughtAndOpenOnce)
{
    TalentDescription& root = shelf.Talent();
    TalentDescription& next = shelf.Talent();
    TalentDescription& closedRoot = shelf.Talent();
    BranchDescription& open = shelf.Branch(true, {TalentShelf::Entry(root, 0), TalentShelf::Entry(next, 1)});
    BranchDescription& closed = shelf.Branch(false, {TalentShelf::Entry(closedRoot, 0)});
    BranchDescription& alsoOpen = shelf.Branch(true, {});
    tree.Branches = {&open, &closed, &alsoOpen};
    TalentInjector injector(tree);
    EXPECT_EQ(injector.Branches(), (std::vector<BranchDescription*>{&open, &alsoOpen}));
    EXPECT_TRUE(injector.IsTalentBought(root));
    EXPECT_FALSE(injector.IsTalentBought(next));
    EXPECT_FALSE(injector.IsTalentBought(closedRoot));

    injector.OpenBranch(&closed);
    // Taken after the first opening; a second opening that added the root again would raise this
    // number.
    const size_t bought = injector.BoughtTalents().size();
    EXPECT_TRUE(injector.IsTalentBought(closedRoot)) << "counted, not applied anywhere";
    injector.OpenBranch(&closed);
    // A null branch is ignored and adds nothing to the open ones.
    injector.OpenBranch(nullptr);
    EXPECT_EQ(injector.Branches().size(), 3u);
    EXPECT_EQ(injector.BoughtTalents().size(), bought) << "the second opening changes nothing";
}

// A talent that is not locked can be bought regardless of its branch. A locked one needs a bought
// talent whose entry lists it among its unlocks, and a secret one needs its scheme on top of that.
TEST_F(TalentInjectorTest, WhatMayBeBought)
{
    TalentDescription& root = shelf.Talent();
    TalentDescription& free = shelf.Talent(/*isLocked*/ false);
    TalentDescription& unlocked = shelf.Talent();
    TalentDescription& deeper = shelf.Talent();
    TalentDescription& secret = shelf.Talent(true, /*isSecret*/ true);
    TalentDescription& elsewhere = shelf.Talent(false);
    // The root is bought on opening and unlocks two talents, one of them secret. That pair differs
    // only in secrecy, so the secret one being refused cannot be blamed on a missing unlock.
    BranchDescription& drill = shelf.Branch(true, {TalentShelf::Entry(root, 0, {&unlocked, &secret}), TalentShelf::Entry(unlocked, 1, {&deeper}),
                                                   TalentShelf::Entry(deeper, 2), TalentShelf::Entry(secret, 2)});
    BranchDescription& shut = shelf.Branch(false, {TalentShelf::Entry(elsewhere, 1)});
    tree.Branches = {&drill, &shut};
    TalentInjector injector(tree);
    // Every talent in the table is listed here, so no case fails merely for lack of a container.
    Listing(injector, {&free, &unlocked, &deeper, &secret, &elsewhere});

    struct Case {
        const char* what;
        TalentDescription* talent;
        bool available;
    };
    for (const Case& c : {Case{"an unlocked talent, any time", &free, true},
                          Case{"an unlocked talent of a shut branch", &elsewhere, true},
                          Case{"unlocked by a first-row talent of an open branch", &unlocked, true},
                          Case{"unlocked by a talent not bought yet", &deeper, false},
                          Case{"a secret one before its scheme", &secret, false}})
        EXPECT_EQ(injector.IsTalentAvailable(*c.talent), c.available) << c.what;

    // Moves the unlock chain one step on: the root had opened this talent, and buying it opens the
    // deeper one.
    EXPECT_TRUE(injector.SetTalent(unlocked));
    EXPECT_TRUE(injector.IsTalentAvailable(deeper)) << "once what unlocks it is bought";
}

// Two containers list the shared talent and a third lists nothing, so one purchase must be
// recorded twice and raise the event twice.
TEST_F(TalentInjectorTest, APurchaseReachesEveryContainerListingItAndOnlyThose)
{
    TalentDescription& shared = shelf.Talent(false);
    TalentDescription& once = shelf.Talent(false, false, /*isConsumable*/ true);
    TalentInjector injector(tree);
    RecordingContainer& ability = Listing(injector, {&shared, &once});
    RecordingContainer& hud = Listing(injector, {&shared});
    RecordingContainer& other = Listing(injector, {});
    std::vector<TalentDescription*> events;
    injector.OnTalentBought.Add([&](TalentDescription& t) { events.push_back(&t); });

    EXPECT_TRUE(injector.SetTalent(shared));
    EXPECT_EQ(ability.taken, std::vector<TalentDescription*>{&shared});
    EXPECT_EQ(hud.taken, std::vector<TalentDescription*>{&shared});
    EXPECT_TRUE(other.taken.empty());
    EXPECT_EQ(events.size(), 2u) << "once per container";
    EXPECT_TRUE(injector.IsTalentBought(shared));

    // A consumable talent is applied but not remembered as bought, which is why it can be taken
    // again. The ability's record grows from 1 to 3.
    EXPECT_TRUE(injector.SetTalent(once));
    EXPECT_TRUE(injector.SetTalent(once));
    EXPECT_EQ(ability.taken.size(), 3u) << "a consumable talent is applied every time";
    EXPECT_FALSE(injector.IsTalentBought(once));

    // Once removed, the container must no longer be reached: its record stays at the one purchase
    // made before.
    ITalentContainer* leaving[] = {&hud};
    injector.RemoveContainers(leaving);
    injector.SetTalent(shared);
    EXPECT_EQ(hud.taken.size(), 1u);
}

// The talent window pays and then applies: a talent no registered container lists (a gadget not found yet)
// used to take the payment and change nothing.
TEST_F(TalentInjectorTest, ATalentNoContainerListsCannotBeBoughtUntilItsContainerRegisters)
{
    // Not locked, so the only thing that can refuse it is that no container lists it.
    TalentDescription& gadgetTalent = shelf.Talent(false);
    TalentInjector injector(tree);
    // A container is registered but lists nothing, which shows that the talent itself must be
    // listed; having some container is not enough.
    RecordingContainer& before = Listing(injector, {});
    std::vector<TalentDescription*> events;
    injector.OnTalentBought.Add([&](TalentDescription& t) { events.push_back(&t); });

    EXPECT_FALSE(injector.IsTalentAvailable(gadgetTalent));
    // A refused purchase leaves no trace: no bought mark, no event and no call to the container.
    EXPECT_FALSE(injector.SetTalent(gadgetTalent));
    EXPECT_FALSE(injector.IsTalentBought(gadgetTalent));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(before.taken.empty());

    // Registration alone makes the talent available, with no reopening of branches or other step
    // between.
    RecordingContainer& gadget = Listing(injector, {&gadgetTalent});
    EXPECT_TRUE(injector.IsTalentAvailable(gadgetTalent));
    EXPECT_TRUE(injector.SetTalent(gadgetTalent));
    EXPECT_EQ(gadget.taken, std::vector<TalentDescription*>{&gadgetTalent});
    EXPECT_TRUE(injector.IsTalentBought(gadgetTalent));
}

// The same container arrives again twice in one call, together with a null. A duplicate kept in
// the list would apply a single purchase more than once, giving the talent's parameters twice.
TEST_F(TalentInjectorTest, AContainerIsRegisteredOnce)
{
    TalentDescription& talent = shelf.Talent(false);
    TalentInjector injector(tree);
    RecordingContainer& c = Listing(injector, {&talent});
    ITalentContainer* again[] = {&c, &c, nullptr};
    injector.ImplementContainers(again);
    EXPECT_EQ(injector.TalentContainers().size(), 1u);
    injector.SetTalent(talent);
    EXPECT_EQ(c.taken.size(), 1u);
}

// A scheme picks among the unrevealed secrets of open branches, reveals the pick and applies it to
// its containers in the same call. Just one secret qualifies here, so the result does not depend
// on how the pick is made.
TEST_F(TalentInjectorTest, ASchemeRevealsAndGrantsASecretTalentOfAnOpenBranch)
{
    TalentDescription& root = shelf.Talent();
    TalentDescription& secret = shelf.Talent(true, /*isSecret*/ true);
    TalentDescription& shutSecret = shelf.Talent(true, true);
    BranchDescription& open = shelf.Branch(true, {TalentShelf::Entry(root, 0, {&secret}), TalentShelf::Entry(secret, 1)});
    BranchDescription& shut = shelf.Branch(false, {TalentShelf::Entry(shutSecret, 1)});
    tree.Branches = {&open, &shut};
    TalentInjector injector(tree);
    // Both secrets are listed, so the second is passed over because its branch is shut and not for
    // want of a container.
    RecordingContainer& ability = Listing(injector, {&secret, &shutSecret});
    EXPECT_FALSE(injector.IsTalentAvailable(secret));

    TalentDescription* chosen = nullptr;
    // Two results come back: the branch is returned and the talent is written through the
    // argument.
    EXPECT_EQ(injector.ApplyScheme(chosen), &open);
    EXPECT_EQ(chosen, &secret) << "the only secret of an open branch";
    EXPECT_TRUE(injector.HasSchemeForTalent(secret));
    EXPECT_EQ(ability.taken, std::vector<TalentDescription*>{&secret}) << "granted at once";
    EXPECT_TRUE(injector.IsTalentAvailable(secret));
    EXPECT_FALSE(injector.HasSchemeForTalent(shutSecret));

    // No secret left unrevealed in the open branches: nothing drawn, nothing changed.
    const size_t bought = injector.BoughtTalents().size();
    // Starts non-null so that the check below proves the argument is cleared when nothing can be
    // drawn, rather than left at its old value.
    chosen = &root;
    EXPECT_EQ(injector.ApplyScheme(chosen), nullptr);
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(ability.taken.size(), 1u);
    EXPECT_EQ(injector.BoughtTalents().size(), bought);
}

} // namespace
} // namespace durnhold
