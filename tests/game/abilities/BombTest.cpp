// The bomb in a headless run: made in its hatch once unlocked, a full cooldown after an explosion with
// MaxCount 1, a bomb carried back in never arming and replaced by exactly one at the next undocking, a
// truncated radius for the blocks but the whole one for the blast, and a bomb whose object goes mid-countdown.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"
#include "game/abilities/gadgets/BombAbility.h"
#include "game/abilities/gadgets/BombDescription.h"
#include "game/abilities/gadgets/BombEntity.h"
#include "game/abilities/gadgets/BombView.h"
#include "game/spider/effects/FxExplosion.h"
#include "game/wall/blocks/BlockEntity.h"
#include "tests/game/abilities/GadgetsRun.h"

namespace {

using durnhold::BombAbility;
using durnhold::BombEntity;

// Shortens the bomb's numbers so that a whole cycle fits into a few simulated seconds: 0.5 s of
// countdown, 2 s of cooldown, one bomb at a time. The bomb stays locked until a test calls Unlock.
class BombTest : public gadgetstest::GadgetsRun {
protected:
    void SetUp() override
    {
        GadgetsRun::SetUp();
        // A fatal assertion returns only from the function it stands in, so a failure in the
        // base's SetUp has to be caught here before player is used.
        if (HasFatalFailure())
            return;
        bomb = player->GetAbility<BombAbility>();
        ASSERT_NE(bomb, nullptr);
        description = dynamic_cast<durnhold::BombDescription*>(bomb->AbilityDescription());
        ASSERT_NE(description, nullptr);
        description->Cooldown = 2.0f;
        description->TimeToExplosion = 0.5f;
        description->MaxCount = 1;
        bomb->SetDescription(*description); // the new numbers, as a talent purchase would recompute them
    }
    // Unlocks the ability and gives it two frames to make its bomb. Answers null when the list is
    // still empty, so each caller asserts on the result before using it.
    BombEntity* Unlock()
    {
        description->SetIsUnlocked(true);
        game->Frames(2);
        return bomb->Bombs().empty() ? nullptr : bomb->Bombs().front();
    }

    BombAbility* bomb = nullptr;
    durnhold::BombDescription* description = nullptr;
};

TEST_F(BombTest, UnlockingMountsTheHatchAndMakesABombInItAtOnce)
{
    BombEntity* first = Unlock();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(bomb->View(), nullptr);
    EXPECT_TRUE(bomb->View()->GetBool(BombAbility::Open));
    EXPECT_EQ(bomb->BombsInSpawner().size(), 1u);
    EXPECT_TRUE(first->IntoTheSpider());
    EXPECT_FALSE(first->IsCountingDown());
    // 3 s is longer than the 2 s cooldown, so a second bomb would be here by now if the limit did
    // not hold it back.
    Seconds(3.0);
    EXPECT_EQ(bomb->Bombs().size(), 1u) << "MaxCount 1";
    EXPECT_NEAR(first->Position().x, spider->Spider()->BombSpawnPoint()->Position().x, 1e-3f) << "it follows the hatch";
}

TEST_F(BombTest, WithMaxCountOneTheNextBombComesAFullCooldownAfterTheExplosion)
{
    BombEntity* first = Unlock();
    ASSERT_NE(first, nullptr);
    Seconds(3.0); // the cooldown since its making has long passed
    PullOutTo(*first, *first->View(), InTheCave());
    ASSERT_TRUE(Within(0.2, [&] { return first->IsCountingDown(); })) << "it left the Spider free";
    EXPECT_TRUE(bomb->View()->GetBool(BombAbility::Open)) << "never picked, the hatch stays open";
    ASSERT_TRUE(Within(1.0, [&] { return bomb->Bombs().empty(); }));
    // The clock is read in the frame that finds the list empty. Were the cooldown counted from the
    // first bomb's making, the next would come at once, because more than 3 s have passed since
    // then; the 0.05 s of tolerance leaves room for whole frames.
    const double exploded = engine::Time::TimeSinceStart();
    EXPECT_TRUE(bomb->BombsInSpawner().empty()) << "it left the waiting list too";
    ASSERT_TRUE(Within(3.0, [&] { return !bomb->Bombs().empty(); }));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - exploded, 2.0, 0.05);
}

TEST_F(BombTest, ABombCarriedBackInNeverExplodesAndTheNextUndockingLeavesExactlyOneNewBomb)
{
    BombEntity* first = Unlock();
    ASSERT_NE(first, nullptr);
    durnhold::BombView* view = first->View();
    PullOutTo(*first, *view, InTheCave());
    Latch(*view); // the vacuum holds it before it left the Spider's colliders
    game->Frames(5);
    EXPECT_FALSE(view->IntoTheSpider());
    EXPECT_FALSE(first->IsCountingDown()) << "held, it does not arm";
    EXPECT_TRUE(bomb->BombsInSpawner().empty());
    EXPECT_FALSE(bomb->View()->GetBool(BombAbility::Open)) << "picked, the hatch closes";
    // The bomb is moved back while still held and let go only once it counts as inside. Released
    // outside, it would be free and start its countdown.
    Place(*view, spider->Position() + engine::Vec2{0.0f, 0.75f});
    game->Frames(5);
    ASSERT_TRUE(view->IntoTheSpider());
    Unlatch(*view);
    // Long enough for both the 0.5 s countdown and the 2 s cooldown, so neither an explosion nor
    // an extra bomb could be missed.
    Seconds(3.0);
    ASSERT_EQ(bomb->Bombs().size(), 1u);
    EXPECT_EQ(bomb->Bombs().front(), first) << "dropped inside, it never exploded";
    EXPECT_FALSE(first->IsCountingDown());

    // No frame runs between the event and the checks below, so the replacement has to happen
    // within the event itself. That is also why the two times further down can be compared
    // exactly.
    spider->OnUndockingCompleted.Raise();
    ASSERT_EQ(bomb->Bombs().size(), 1u);
    EXPECT_NE(bomb->Bombs().front(), first);
    EXPECT_EQ(bomb->BombsInSpawner().size(), 1u);
    EXPECT_EQ(bomb->LastGenerateBombTime(), engine::Time::TimeSinceStart()) << "the new bomb restarts the cooldown";
    game->Frames(2);
    EXPECT_EQ(bomb->Bombs().size(), 1u);
    // This time the bomb being replaced still waits in the hatch, where the first event found one
    // that had been carried back in.
    spider->OnUndockingCompleted.Raise();
    EXPECT_EQ(bomb->Bombs().size(), 1u) << "the one in the hatch is replaced by one";
}

TEST_F(BombTest, RadiusTwoPointNineBreaksWithinTwoCellsButCastsAndDrawsTwoPointNine)
{
    BombEntity* first = Unlock();
    ASSERT_NE(first, nullptr);
    // 2.9 tells truncation from rounding: cut off it gives 2 cells, rounded it would give 3.
    first->Radius = 2.9f; // as a range talent leaves it
    first->Damage = 1000;
    const engine::Vec2 at = InTheCave();
    // Left of the cave mouth, in open air, at these distances from where the bomb will stand.
    auto probe = [&](float distance) {
        engine::SceneObject& object = run->CreateObject("Probe");
        object.SetPosition({at.x - distance, at.y});
        auto& body = object.AddComponent<engine::Rigidbody>();
        // Without gravity the probes have no fall of their own, so the far one can be expected to
        // keep a horizontal velocity of exactly 0.
        body.SetGravityScale(0.0f);
        object.AddComponent<engine::CircleCollider>().SetRadius(0.05f);
        return &body;
    };
    // The probes stand on both sides of 2.9. The near one, at 2.6, is also beyond the truncated 2,
    // so it moves only if the blast uses the whole radius; the far one's collider begins at 3.15
    // and stays out of reach.
    engine::Rigidbody* near = probe(2.6f);
    engine::Rigidbody* far = probe(3.2f);
    game->Frames(2);
    PullOutTo(*first, *first->View(), at);
    ASSERT_TRUE(Within(1.0, [&] { return bomb->Bombs().empty(); }));
    ASSERT_FALSE(bomb->LastBlockPositions().empty());
    float farthest = 0.0f;
    durnhold::DungeonBranchEntity* branch = world->CurrentBranch();
    // Distances are counted in whole cells from the cell the bomb stands in. A block 1 across and
    // 1 up is about 1.41 away and passes, while one 2 across and 1 up is about 2.24 away and would
    // break the limit of 2.
    const engine::Vec3Int centre = branch->GetCellPosition({at.x, at.y, 0.0f});
    for (engine::Vec3Int cell : bomb->LastBlockPositions())
        farthest = std::max(farthest, std::hypot(static_cast<float>(cell.x - centre.x), static_cast<float>(cell.y - centre.y)));
    EXPECT_LE(farthest, 2.0f) << "the blocks take the whole part of the radius";
    engine::SceneObject* blast = run->Find("BombBlast");
    ASSERT_NE(blast, nullptr);
    ASSERT_NE(blast->GetComponent<durnhold::FxExplosion>(), nullptr);
    float drawn = 0.0f;
    // Keeps the point farthest from the blast's centre; a value above 2 rules out an effect drawn
    // with the truncated radius.
    for (engine::Vec2 p : blast->GetComponent<durnhold::FxExplosion>()->Points())
        drawn = std::max(drawn, (p - blast->Position()).Length());
    EXPECT_GT(drawn, 2.0f) << "the effect is drawn over the whole 2.9";
    EXPECT_LE(drawn, 2.9f);
    game->Frames(1);
    // The probes stand at a smaller x than the bomb, so being thrown away from it means a negative
    // x velocity.
    EXPECT_LT(near->Velocity().x, 0.0f) << "within 2.9 the blast throws it away from the bomb";
    EXPECT_EQ(far->Velocity().x, 0.0f) << "beyond 2.9 it stays";
}

TEST_F(BombTest, ABombWhoseObjectGoesMidCountdownNeverExplodesAndLeavesTheList)
{
    BombEntity* first = Unlock();
    ASSERT_NE(first, nullptr);
    PullOutTo(*first, *first->View(), InTheCave());
    ASSERT_TRUE(Within(0.2, [&] { return first->IsCountingDown(); }));
    first->View()->DestroyObject();
    // Three times the 0.5 s countdown, so an explosion that was still pending would have happened
    // by now.
    Seconds(1.5);
    EXPECT_TRUE(bomb->LastBlockPositions().empty()) << "no blast from an object that is gone";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    // Together with the wait above this makes 4 s, well past the 2 s cooldown. A lost bomb that
    // still counted would block the new one, and the check for a bomb inside the Spider shows that
    // the one in the list is not the lost one.
    Seconds(2.5);
    ASSERT_EQ(bomb->Bombs().size(), 1u) << "the lost bomb no longer counts toward MaxCount";
    EXPECT_TRUE(bomb->Bombs().front()->IntoTheSpider());
}

TEST_F(BombTest, ABombLeavingTheSpiderWhileItDashesDoesNotArm)
{
    BombEntity* first = Unlock();
    ASSERT_NE(first, nullptr);
    first->PushOut({0.0f, 0.0f, 0.0f}, 0.001f);
    Place(*first->View(), spider->Position() + engine::Vec2{0.0f, 0.75f});
    game->Frames(2);
    ASSERT_TRUE(first->IntoTheSpider());
    // The dash must be under way before the bomb is moved out, because leaving a Spider that is
    // not dashing starts the countdown.
    spider->Dash(false, {});
    ASSERT_TRUE(spider->IsDash());
    Place(*first->View(), InTheCave());
    game->Frames(3);
    EXPECT_FALSE(first->IntoTheSpider());
    EXPECT_FALSE(first->IsCountingDown());
}

TEST_F(BombTest, DisposalLocksTheDescriptionAgainAndRemovesTheBombs)
{
    BombEntity* first = Unlock();
    ASSERT_NE(first, nullptr);
    // Held as a Ref because it is tested after the object has gone, when a raw pointer would
    // dangle.
    engine::Ref<durnhold::BombView> view = first->View();
    bomb->Dispose();
    EXPECT_FALSE(description->IsUnlocked());
    EXPECT_TRUE(bomb->Bombs().empty());
    EXPECT_TRUE(bomb->CarriedItems().empty());
    // The lists are empty as soon as Dispose returns; the views are checked only after a frame has
    // passed.
    game->Frames(1);
    EXPECT_FALSE(view);
    EXPECT_EQ(bomb->View(), nullptr);
}

} // namespace
