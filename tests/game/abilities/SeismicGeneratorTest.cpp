// The carried seismic generator in a headless run: waves at lives 7, 14, ... s breaking blocks only after the
// wave's effect, the ruin just after 60 s; a held generator's clock and waves stopping; a tier change
// removing the loose ones; no current branch, nothing breaks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/abilities/gadgets/SeismicGenerator.h"
#include "game/abilities/gadgets/SeismicGeneratorAbility.h"
#include "game/abilities/gadgets/SeismicGeneratorDescription.h"
#include "game/abilities/gadgets/SeismicGeneratorEntity.h"
#include "game/abilities/gadgets/SeismicWave.h"
#include "tests/game/abilities/GadgetsRun.h"

namespace {

using durnhold::SeismicGeneratorAbility;
using durnhold::SeismicGeneratorEntity;

// Fixture for generators the player carries out of the Spider. Tests take one from the spawner,
// move its view by hand and then read the entity's counters; its clock runs only while it is
// active, that is, lying loose outside.
class SeismicGeneratorTest : public gadgetstest::GadgetsRun {
protected:
    void SetUp() override
    {
        GadgetsRun::SetUp();
        if (HasFatalFailure())
            return;
        generators = player->GetAbility<SeismicGeneratorAbility>();
        ASSERT_NE(generators, nullptr);
        description = dynamic_cast<durnhold::SeismicGeneratorDescription*>(generators->AbilityDescription());
        ASSERT_NE(description, nullptr);
        // Plain numbers that the tests can calculate with. OnParametersChanged() below hands them
        // to the ability, and a test that edits a value later has to call it again.
        description->Lifetime = 60.0f;
        description->WaveCooldown = 7.0f;
        description->Range = 3.0f;
        description->Damage = 1000.0f;
        description->Cooldown = 0.0f;
        generators->OnParametersChanged();
    }
    // Unlocks the gadget on first use, gives the ability two frames to produce a generator and
    // returns the one waiting in the spawner, or null if there is none.
    SeismicGeneratorEntity* Next()
    {
        if (!description->IsUnlocked())
            description->SetIsUnlocked(true);
        game->Frames(2);
        for (SeismicGeneratorEntity* g : generators->SeismicGenerators())
            if (g->IntoTheSpawner())
                return g;
        return nullptr;
    }
    SeismicGeneratorEntity* DropInTheCave(engine::Vec2 offset = {})
    {
        SeismicGeneratorEntity* g = Next();
        if (g) {
            // Drags the view from the spawner to a place in the cave. The two frames after it let
            // the entity notice where it lies.
            PullOutTo(*g, *g->View(), InTheCave() + offset);
            game->Frames(2);
        }
        return g;
    }

    SeismicGeneratorAbility* generators = nullptr;
    durnhold::SeismicGeneratorDescription* description = nullptr;
};

TEST_F(SeismicGeneratorTest, WavesComeAtLivesSevenFourteenAndOnEachStrikingAfterItsEffectAndTheRuinJustAfterSixty)
{
    SeismicGeneratorEntity* g = DropInTheCave();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->IsActive());
    // Turns false when the view is destroyed, which is how the loop below notices the ruin.
    engine::Ref<durnhold::SeismicGenerator> view = g->View();
    const std::size_t blocks = world->CurrentBranch()->Blocks().size();
    std::vector<float> starts, strikes;
    int started = 0, struck = 0;
    // The condition runs as the game advances, so it doubles as a recorder: each time a counter
    // rises, it notes the generator's life at that moment.
    const bool ruined = Within(62.0, [&] {
        if (!view)
            return true;
        if (g->WavesStarted() > started) {
            started = g->WavesStarted();
            starts.push_back(g->Lifetime());
        }
        if (g->WavesStruck() > struck) {
            struck = g->WavesStruck();
            strikes.push_back(g->Lifetime());
        }
        return false;
    });
    ASSERT_TRUE(ruined);
    // 60 / 7 is about 8.6, so eight waves fit; a ninth would be due at 63 s, after the ruin.
    ASSERT_EQ(starts.size(), 8u) << "lives 7, 14, ..., 56";
    // Each wave starts at the first 50 ms step at or past 7 s of life since the last one.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Compared with the previous wave and not with a multiple of 7, because each start can
        // overshoot by up to one 50 ms step and the overshoots add up: eight of them may put the
        // last wave near 56.4 s.
        const float since = starts[i] - (i ? starts[i - 1] : 0.0f);
        EXPECT_GE(since, 7.0f - 1e-3f) << i;
        EXPECT_LT(since, 7.07f) << i;
        // Stops the test before strikes[i] is read if a wave started without striking.
        ASSERT_LT(i, strikes.size());
        EXPECT_NEAR(strikes[i] - starts[i], 0.8f, 0.1f) << "the wave effect's start lifetime first; " << i;
    }
    EXPECT_GT(g->Lifetime(), 60.0f);
    EXPECT_LT(g->Lifetime(), 60.1f) << "just after 60 s";
    EXPECT_NE(run->Find("GadgetRuin"), nullptr) << "the ruin shows its effect";
    EXPECT_LT(world->CurrentBranch()->Blocks().size(), blocks) << "the waves broke the blocks round it";
}

TEST_F(SeismicGeneratorTest, ADamageBelowOneShowsItsWavesButBreaksNoBlock)
{
    // Damage is cut to a whole number, so 0.3 strikes with 0.
    description->Damage = 0.3f;
    description->WaveCooldown = 0.5f;
    generators->OnParametersChanged();
    SeismicGeneratorEntity* g = DropInTheCave();
    ASSERT_NE(g, nullptr);
    const std::size_t blocks = world->CurrentBranch()->Blocks().size();
    // Counts strikes, not starts: blocks could only break at a strike, so the comparison below has
    // to come after some.
    ASSERT_TRUE(Within(3.0, [&] { return g->WavesStruck() >= 2; }));
    EXPECT_EQ(world->CurrentBranch()->Blocks().size(), blocks);
}

TEST_F(SeismicGeneratorTest, HeldItsClockAndWavesStop)
{
    description->WaveCooldown = 1.0f;
    generators->OnParametersChanged();
    SeismicGeneratorEntity* g = DropInTheCave();
    ASSERT_NE(g, nullptr);
    Latch(*g->View());
    EXPECT_FALSE(g->IsActive());
    const float life = g->Lifetime();
    // Three times the wave cooldown, so a clock that kept running would have started waves by now.
    Seconds(3.0);
    EXPECT_EQ(g->Lifetime(), life) << "held time does not count";
    EXPECT_EQ(g->WavesStarted(), 0);
    Unlatch(*g->View());
    EXPECT_TRUE(g->IsActive()) << "dropped outside the Spider";
    ASSERT_TRUE(Within(1.5, [&] { return g->WavesStarted() == 1; }));
    // The wave's time is in the generator's own life: about 1 s, although some 4 s have passed
    // since the drop.
    EXPECT_NEAR(g->LastWaveSpawnTime(), 1.0f, 0.1f);
}

TEST_F(SeismicGeneratorTest, ATierCrossingRemovesTheLooseOnesAndKeepsTheOnesInTheSpider)
{
    SeismicGeneratorEntity* loose = DropInTheCave();
    ASSERT_NE(loose, nullptr);
    engine::Ref<durnhold::SeismicGenerator> looseView = loose->View();
    // The loose one is no longer in the spawner, so this is a second generator, still inside the
    // Spider.
    SeismicGeneratorEntity* waiting = Next();
    ASSERT_NE(waiting, nullptr);
    // Called directly in place of buying a tier. The loose generator leaves the list at once,
    // while its view is checked a frame later.
    generators->OnChangeTier();
    const auto left = generators->SeismicGenerators();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front(), waiting);
    game->Frames(1);
    EXPECT_FALSE(looseView);
    // A removal by tier differs from the end of life, which does show this effect.
    EXPECT_EQ(run->Find("GadgetRuin"), nullptr) << "no ruin effect";
}

TEST_F(SeismicGeneratorTest, AGeneratorLeftInsideTheSpiderIsReplacedAtTheNextUndocking)
{
    SeismicGeneratorEntity* g = Next();
    ASSERT_NE(g, nullptr);
    g->PushOut({0.0f, 0.0f, 0.0f}, 0.001f);
    // Out of the spawner but still within the Spider, 0.75 above its centre: neither waiting nor
    // loose, and so not active.
    Place(*g->View(), spider->Position() + engine::Vec2{0.0f, 0.75f});
    game->Frames(3);
    ASSERT_TRUE(g->IntoTheSpider());
    EXPECT_FALSE(g->IsActive());
    // Raised by hand, so the replacement is tested without a real undocking.
    spider->OnUndockingCompleted.Raise();
    const auto left = generators->SeismicGenerators();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left.front(), g);
    EXPECT_TRUE(left.front()->IntoTheSpawner());
}

TEST_F(SeismicGeneratorTest, WithoutACurrentBranchAWaveBreaksNothing)
{
    std::vector<engine::Vec3Int> cells{{1, 1, 0}};
    const engine::Vec2 at = InTheCave();
    durnhold::SeismicWave::Strike(world, cells, at, 3, false, 1000);
    EXPECT_FALSE(cells.empty()) << "with the branch, cells are struck";
    const std::size_t loot = world->LevelResources().size();
    durnhold::DungeonBranchEntity* branch = world->CurrentBranch();
    world->SetCurrentBranch(nullptr);
    ASSERT_EQ(world->CurrentBranch(), nullptr);
    {
        // cells still holds the result of the strike above, so finding it empty shows that Strike
        // clears the list even when it has no branch to work on.
        durnhold::SeismicWave::Strike(world, cells, at, 3, false, 1000);
        EXPECT_TRUE(cells.empty());
        EXPECT_EQ(world->LevelResources().size(), loot);
    }
    // A null world is accepted too and also leaves the list empty.
    durnhold::SeismicWave::Strike(nullptr, cells, at, 3, false, 1000);
    EXPECT_TRUE(cells.empty());
    // Puts the branch back so that the run is torn down with the world it was set up with.
    world->SetCurrentBranch(branch);
}

} // namespace
