// The end of the game: the sequence after the eye's death (enemies cleared, the drive to the trigger, the
// arrival, the figure) and the end-game tentacle.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/achievements/Stat.h"
#include "game/core/contacts/Trigger.h"
#include "game/enemies/boss/BossEndWaves.h"
#include "game/enemies/ending/EndGameCutscrene.h"
#include "game/enemies/waves/ScrapWaveTrigger.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/units/health/HealthActions.h"
#include "tests/game/enemies/BossTestSupport.h"

namespace durnhold {
namespace {

// The Spider begins at y 10, so the drive towards this height asks for 40 - 10 = 30.
constexpr engine::Vec2 TriggerAt{-5.0f, 40.0f};

class EndingTest : public bosstest::BossFixture {
protected:
    // The files are written before the registry loads them, and the cutscene gets its fields
    // before Inject. The 100 s countdown outlasts each test, so no ordinary phase interferes.
    EndingTest()
    {
        Folder().Write("Templates/Figure.json", R"({"$type": "Template", "Name": "Figure"})");
        Folder().Write("Data/Win.json", R"({"$type": "Stat"})");
        win = registry.Load<Stat>("Data/Win");
        SdkController::Instance();
        StartBoss(Description({"\"TimerSeconds\": 100"}));
        engine::SceneObject& end = scene.CreateObject("EndTrigger");
        end.SetPosition(TriggerAt);
        end.AddComponent<engine::Rigidbody>(engine::BodyType::Kinematic);
        end.AddComponent<engine::BoxCollider>(engine::Vec2{4.0f, 1.0f}).SetIsTrigger(true);
        end.AddComponent<Trigger>();
        cutscene = &end.AddComponent<EndGameCutscrene>();
        cutscene->Layer = enemiestest::SpiderMask;
        cutscene->UnitObject = registry.Load<engine::templates::Template>("Templates/Figure");
        cutscene->EndGameMusic = Music(Clip("EndMusic", 4.0f), true);
        cutscene->StatWin = win;
        cutscene->Inject(&spider, boss.get(), nullptr, nullptr, &time, &roster);
        Frame();
    }
    int Wins() const { return std::max(SdkController::StatGet(win), 0); }
    // A collider of another kind touching the trigger.
    engine::SceneObject& Stranger()
    {
        // Starts well away from the trigger, on a layer other than the SpiderMask the cutscene is
        // set to, so that a test can move it in and see the contact ignored.
        engine::SceneObject& o = scene.CreateObject("Stranger");
        o.SetLayer(bosstest::WallLayer);
        o.SetPosition({-30.0f, 0.0f});
        o.AddComponent<engine::Rigidbody>(engine::BodyType::Static);
        o.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});
        return o;
    }

    Stat* win = nullptr;
    EndGameCutscrene* cutscene = nullptr;
};

TEST_F(EndingTest, TheEyesDeathClearsTheEnemiesAFrameLaterAndAgainAfterATenthOfASecond)
{
    Enemy({-10.0f, 10.0f});
    Enemy({-12.0f, 10.0f});
    ASSERT_TRUE(roster.HasEnemy());
    boss->DeathEye();
    // The Spider is stopped inside the call, while the enemies are removed only on the next frame.
    EXPECT_EQ(spider.stops, 1);
    EXPECT_TRUE(roster.HasEnemy()) << "not within the call";
    Frame();
    EXPECT_FALSE(roster.HasEnemy());
    EXPECT_TRUE(time.IsPauseProgress);
    // An enemy that turns up after the first sweep falls to the second: it is still there at 0.05
    // s and gone by 0.12 s.
    Enemy({-10.0f, 10.0f});
    Seconds(0.05);
    EXPECT_TRUE(roster.HasEnemy());
    Seconds(0.07);
    EXPECT_FALSE(roster.HasEnemy());
}

TEST_F(EndingTest, TheSpiderIsDrivenTowardTheTriggerAfterFifteenSecondsAndStandsAtItsHeight)
{
    boss->DeathEye();
    Seconds(14.9);
    EXPECT_TRUE(spider.moves.empty());
    Seconds(0.3);
    ASSERT_FALSE(spider.moves.empty());
    EXPECT_FLOAT_EQ(spider.moves.back(), 30.0f) << "the trigger's y minus the Spider's; the Spider limits it";
    spider.MoveTo({-40.0f, 40.0f}); // at the trigger's height, but beside it
    Frames(3);
    // The distance is measured anew while the drive runs: 40 - 40 = 0. At x -40 the Spider is far
    // from the trigger, centred on x -5 and 4 wide, so level height alone isn't an arrival.
    EXPECT_FLOAT_EQ(spider.moves.back(), 0.0f);
    EXPECT_FALSE(cutscene->IsTrigger());
}

TEST_F(EndingTest, OnlyTheSpidersFirstArrivalAfterTheEyesDeathEndsTheGame)
{
    // Before the eye dies.
    spider.MoveTo(TriggerAt);
    // Contacts need a few frames after a move to be noticed. This arrival is too early and mustn't
    // count; the Spider then moves out so that the later one is a new contact.
    Frames(3);
    EXPECT_FALSE(cutscene->IsTrigger());
    spider.MoveTo({-5.0f, 10.0f});
    Frames(3);
    boss->DeathEye();
    // Another collider.
    engine::SceneObject& stranger = Stranger();
    stranger.SetPosition(TriggerAt);
    Frames(3);
    EXPECT_FALSE(cutscene->IsTrigger());
    EXPECT_EQ(Wins(), 0);
    // The Spider.
    spider.MoveTo(TriggerAt);
    // Only a few frames have passed since the eye's death: an arrival counts without waiting for
    // the 15 s drive.
    Frames(2);
    ASSERT_TRUE(cutscene->IsTrigger());
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Recorder().CountStarted("EndMusic"), 1u);
    EXPECT_FALSE(boss->UpBorder()->ActiveSelf());
    EXPECT_FALSE(boss->HealthView()->Owner().ActiveSelf());
    // Again.
    spider.MoveTo({-5.0f, 10.0f});
    Frames(3);
    spider.MoveTo(TriggerAt);
    // Longer than the 2 s after which a figure appears, so a second ending would show up as a
    // second figure.
    Seconds(4.0);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Recorder().CountStarted("EndMusic"), 1u);
    int figures = 0;
    for (auto* root : scene.Roots())
        figures += root->Name() == "Figure" ? 1 : 0;
    EXPECT_EQ(figures, 1);
}

// Touching nothing new, it would stand there for good with every input locked.
TEST_F(EndingTest, ASpiderAlreadyInTheTriggerWhenTheEyeDiesArrivesWhenTheDriveBegins)
{
    // The contact begins before the eye dies and doesn't begin again, so the arrival has to be
    // recognised from the standing contact when the drive starts.
    spider.MoveTo(TriggerAt);
    Frames(3);
    boss->DeathEye();
    Seconds(14.9);
    EXPECT_FALSE(cutscene->IsTrigger()) << "the wait runs as for any other Spider";
    Seconds(0.3);
    ASSERT_TRUE(cutscene->IsTrigger());
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Recorder().CountStarted("EndMusic"), 1u);
    EXPECT_TRUE(spider.moves.empty()) << "stopped where it stands";
    Seconds(2.1);
    EXPECT_NE(cutscene->Figure(), nullptr);
}

TEST_F(EndingTest, ASpiderThatLeftTheTriggerBeforeTheEyesDeathIsDrivenBack)
{
    // The contact is made and lost before the eye dies; a remembered one would end the game at the
    // start of the drive instead of asking the Spider to move by 40 - 10 = 30.
    spider.MoveTo(TriggerAt);
    Frames(3);
    spider.MoveTo({-5.0f, 10.0f});
    Frames(3);
    boss->DeathEye();
    Seconds(15.2);
    EXPECT_FALSE(cutscene->IsTrigger());
    ASSERT_FALSE(spider.moves.empty());
    EXPECT_FLOAT_EQ(spider.moves.back(), 30.0f);
}

TEST_F(EndingTest, TheFigureShowsTwoSecondsAfterTheArrivalAndRisesThreeUnitsWithinASecond)
{
    boss->DeathEye();
    spider.MoveTo(TriggerAt);
    Frames(2);
    ASSERT_TRUE(cutscene->IsTrigger());
    Seconds(1.9);
    EXPECT_EQ(cutscene->Figure(), nullptr);
    Seconds(0.15);
    ASSERT_NE(cutscene->Figure(), nullptr);
    // Sampled about 2.05 s after the arrival, when the rise has barely begun.
    EXPECT_LT(cutscene->Figure()->Position().y, TriggerAt.y + 0.5f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(cutscene->Figure()->Position().y, TriggerAt.y + 3.0f);
    EXPECT_FLOAT_EQ(cutscene->Figure()->Position().x, TriggerAt.x);
    // Takes the clock past 15 s after the eye's death, when the drive begins. DeathEye made the
    // first stop, the drive adds the second.
    Seconds(16.0);
    EXPECT_GE(spider.stops, 2) << "the drive finds the Spider arrived and stops it";
}

TEST_F(EndingTest, TheDriveStopsWithTheComponent)
{
    boss->DeathEye();
    Frame();
    // Destroyed one frame after the eye's death, long before the 15 s are over; the pointer is
    // cleared because its object is gone. The 16 s then show that the pending wait starts no
    // drive.
    scene.Destroy(cutscene->Owner());
    cutscene = nullptr;
    Seconds(16.0);
    EXPECT_TRUE(spider.moves.empty());
}

class EndTentacleTest : public bosstest::BossFixture {
protected:
    // BossEndWaves works here without a boss being started. Spawning is still barred on return; a
    // test opens it with SetCanSpawning.
    BossEndWaves& Place()
    {
        engine::SceneObject& o = scene.CreateObject("BossEndWaves");
        auto& end = o.AddComponent<BossEndWaves>();
        end.BossTentacle = registry.Load<engine::templates::Template>("Templates/Boss/Tentacle");
        end.Inject(&prefabs, &spider, &roster);
        Frame();
        return end;
    }
};

// Of the hull's 500 points the hits leave 80 (16 %), 79 (15.8 %) and 75 (15 %). The limit itself
// counts, and the tentacle appears inside the Damage call without a frame in between.
TEST_F(EndTentacleTest, AHitToFifteenPercentPlacesItAtOnceAndMakesTheHealthImmortal)
{
    BossEndWaves& end = Place();
    // The living enemy blocks placement by frame, leaving the hit as the way to test.
    Enemy({-30.0f, 0.0f}); // a wave runs
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), &spider, 420.0f, {}); // 16 %
    EXPECT_FALSE(end.IsSpawned()) << "not before the relic wave has run";
    end.SetCanSpawning(true);
    Frames(2);
    EXPECT_FALSE(end.IsSpawned()) << "a wave runs";
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), &spider, 1.0f, {});
    EXPECT_FALSE(end.IsSpawned()) << "still above";
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), &spider, 4.0f, {}); // 75 of 500: 15 %
    ASSERT_TRUE(end.IsSpawned());
    EXPECT_TRUE(spider.hull.IsImmortal());
    EXPECT_FALSE(spider.showingDeathScreen);
    ASSERT_NE(end.Tentacle(), nullptr);
    EXPECT_FLOAT_EQ(end.Tentacle()->Position().x, spider.Position().x - 50.0f);
    EXPECT_FLOAT_EQ(end.Tentacle()->Position().y, spider.Position().y);
    EXPECT_FALSE(end.Tentacle()->GetComponent<BossAttackTentacleView>()->IsStriking());
}

TEST_F(EndTentacleTest, WithoutSuchAHitItIsPlacedOnTheFirstFrameWithoutAWave)
{
    BossEndWaves& end = Place();
    end.SetCanSpawning(true);
    // Opening the way places nothing by itself; the next frame does, as no enemy lives.
    EXPECT_FALSE(end.IsSpawned());
    Frame();
    EXPECT_TRUE(end.IsSpawned());
    EXPECT_FALSE(spider.hull.IsImmortal());
    EXPECT_FALSE(spider.showingDeathScreen);
    // 490 of 500 leaves 10, or 2 %, yet the hull stays mortal: the tentacle is already placed, and
    // placement by frame doesn't grant immortality.
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), &spider, 490.0f, {});
    EXPECT_FALSE(spider.hull.IsImmortal()) << "placed once";
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

// A wave script that completes at once.
class QuickWave final : public IWaveAction {
public:
    std::string_view TypeName() const override { return "QuickWave"; }
    void ReadFields(engine::assets::FieldReader&) override {}
    engine::async::Task<void> Handle(FoeEntity&, CancellationToken) override
    {
        ++runs;
        co_return;
    }
    int runs = 0;
};

class RelicWaveTest : public bosstest::BossFixture {
protected:
    RelicWaveTest()
    {
        Folder().Write("Data/LastRelic.json", R"({"$type": "DraggingRelicDescription"})");
        Folder().Write("Data/OtherRelic.json", R"({"$type": "DraggingRelicDescription"})");
        lastRelic = registry.Load<DraggingRelicDescription>("Data/LastRelic");
        otherRelic = registry.Load<DraggingRelicDescription>("Data/OtherRelic");
        auto made = std::make_unique<QuickWave>();
        // The raw pointer is taken before ownership moves into wave, which keeps the script alive
        // for the whole test.
        script = made.get();
        wave.Wave = std::move(made);
        engine::SceneObject& o = scene.CreateObject("RelicWave");
        end = &o.AddComponent<BossEndWaves>();
        end->Inject(&prefabs, &spider, &roster);
        // The trigger isn't handed the BossEndWaves, yet scrapping the relic opens it; both
        // components sit on the same object.
        trigger = &o.AddComponent<ScrapWaveTrigger>();
        trigger->WaveRelic = lastRelic;
        trigger->Wave = &wave;
        trigger->Inject(&provider, &spider, &roster);
        Frame();
    }

    ScrapProvider provider;
    WaveSetting wave;
    QuickWave* script = nullptr;
    DraggingRelicDescription* lastRelic = nullptr;
    DraggingRelicDescription* otherRelic = nullptr;
    BossEndWaves* end = nullptr;
    ScrapWaveTrigger* trigger = nullptr;
};

// The two relics are of one type and differ only as assets, so the type alone can't decide.
// Another relic or null runs nothing and leaves both the spawn flag and the death screen as they
// were.
TEST_F(RelicWaveTest, OnlyTheNamedRelicRunsTheWaveAndOpensTheWayForTheEndTentacle)
{
    provider.OnScrapRelic.Raise(otherRelic);
    provider.OnScrapRelic.Raise(nullptr);
    Frames(2);
    EXPECT_EQ(script->runs, 0);
    EXPECT_FALSE(end->IsCanSpawning());
    EXPECT_TRUE(spider.showingDeathScreen);
    provider.OnScrapRelic.Raise(lastRelic);
    Frames(2);
    EXPECT_EQ(script->runs, 1);
    EXPECT_TRUE(end->IsCanSpawning());
    EXPECT_FALSE(spider.showingDeathScreen);
    provider.OnScrapRelic.Raise(lastRelic);
    Frames(2);
    EXPECT_EQ(script->runs, 2) << "every scrapping of that relic";
}

// The provider outlives the trigger, so a subscription left behind would still start the wave.
TEST_F(RelicWaveTest, AGoneTriggerHearsNoMoreScrapping)
{
    scene.Destroy(trigger->Owner());
    Frame();
    provider.OnScrapRelic.Raise(lastRelic);
    Frames(2);
    EXPECT_EQ(script->runs, 0);
}

} // namespace
} // namespace durnhold
