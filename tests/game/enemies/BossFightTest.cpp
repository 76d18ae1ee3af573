// The boss fight frame by frame: countdowns, a phase's entrance and end, the developer key, the finale and
// the Spider's death, a finale started mid-phase, a profile without boss, and unloading while it all runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/Yield.h"
#include "engine/render/Animator.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/achievements/Stat.h"
#include "game/core/camera/SpiderCameraDescription.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/units/health/HealthActions.h"
#include "tests/game/enemies/BossTestSupport.h"

namespace durnhold {
namespace {

// A wave script that counts its runs, each lasting a few frames.
class CountingWave final : public IWaveAction {
public:
    std::string_view TypeName() const override { return "CountingWave"; }
    void ReadFields(engine::assets::FieldReader&) override {}
    engine::async::Task<void> Handle(FoeEntity&, CancellationToken) override
    {
        // Counted on entry, so a run cut short still counts. The three yields make a run last
        // several frames, which lets a repeating wave advance with the clock instead of looping
        // within one frame.
        ++runs;
        for (int i = 0; i < 3; ++i)
            co_await engine::async::Yield{};
    }
    int runs = 0;
};

class BossFightTest : public bosstest::BossFixture {
protected:
    BossFightTest()
    {
        m_Spawned = std::make_unique<std::vector<bool>>();
        far.Priority = 5;
    }
    // The handlers are added after StartBoss, so events raised during the start are not counted.
    // They capture this and write into the fixture's counters.
    BossEntity& Start(BossDescription* d, ProfileEntityContainer* profiles = nullptr)
    {
        d->FarDescription = &far;
        BossEntity& b = StartBoss(d, profiles);
        b.OnBossSpawnedStateChange().Add([this](bool state) { m_Spawned->push_back(state); });
        b.OnTriggerStart().Add([this](CameraDescriptionBase*) { ++farStarts; });
        b.OnTriggerEnd().Add([this](CameraDescriptionBase*) { ++farEnds; });
        return b;
    }
    const std::vector<bool>& Spawned() const { return *m_Spawned; }
    size_t CheatErrors() const { return log->CountContaining(BossEntity::CheatsError); }
    engine::Animator* EyeAnimator() const
    {
        engine::SceneObject* eye = boss->EyeTransform();
        return eye ? eye->GetComponent<engine::Animator>() : nullptr;
    }

    SpiderCameraDescription far;
    int farStarts = 0;
    int farEnds = 0;

private:
    std::unique_ptr<std::vector<bool>> m_Spawned;
};

TEST_F(BossFightTest, TheDefaultPhaseEntersWithItsHealthPainPointsBandAndStrike)
{
    // Must exist before the boss starts; without it the start logs the missing label.
    TimerView& timer = TimerObject();
    BossEntity& b = Start(Description({"\"TimerSeconds\": 1"}));
    ASSERT_TRUE(b.IsPresent());
    ASSERT_NE(scene.Find("Boss"), nullptr);
    Frame();
    EXPECT_EQ(timer.TimerText()->Text(), "00:01");
    EXPECT_FALSE(b.IsSpawned());
    // At 60 frames a second a countdown of 1 s takes about 60 frames; the limit of 200 only keeps
    // a countdown that doesn't end from hanging the test.
    const int frames = FramesUntilDone([&] { return b.IsSpawned(); }, 200);
    EXPECT_NEAR(frames, 60, 2) << "a countdown of 1 s";
    ASSERT_TRUE(b.IsSpawned());
    EXPECT_EQ(timer.TimerText()->Text(), "00:00");
    EXPECT_EQ(Spawned(), std::vector<bool>{true});
    EXPECT_TRUE(log->Contains("HealthView "));
    EXPECT_FLOAT_EQ(b.Health()->Max(), 100.0f);
    // The body itself is immortal during the phase. Its maximum of 100 is split over the two pain
    // points shown, 50 each.
    EXPECT_TRUE(b.Health()->IsImmortal());
    const auto shown = ShownPoints();
    ASSERT_EQ(shown.size(), 2u);
    for (auto* p : shown)
        EXPECT_FLOAT_EQ(p->HealthInternal.Max(), 50.0f);
    EXPECT_EQ(b.DamagablePoints().size(), 2u);
    EXPECT_TRUE(spider.refillLocked);
    EXPECT_TRUE(time.IsPauseProgress);
    EXPECT_EQ(farEnds, 1) << "a waiting Spider keeps the near view";
    EXPECT_GE(Recorder().CountStarted("BossFight"), 1u);
    Seconds(0.6);
    ASSERT_NE(b.UpBorder(), nullptr);
    EXPECT_TRUE(b.UpBorder()->ActiveSelf());
    // The band is centred on the Spider, 15 above and 15 below; the upper border is mirrored by a
    // y scale of -1.
    EXPECT_FLOAT_EQ(b.UpBorder()->Position().y, spider.Position().y + 15.0f);
    EXPECT_FLOAT_EQ(b.DownBorder()->Position().y, spider.Position().y - 15.0f);
    EXPECT_FLOAT_EQ(b.UpBorder()->Position().x, spider.Position().x);
    EXPECT_FLOAT_EQ(b.UpBorder()->LocalScale().y, -1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(b.HealthView()->Owner().Position().x, -20.0f) << "the body stands at the spawn column";
    // The limit of 720 frames is 12 s; reaching it means that no strike came. One strike takes 50
    // of the hull's 500.
    const int strike = FramesUntilDone([&] { return spider.hull.Current() < 500.0f; }, 60 * 12);
    ASSERT_LT(strike, 60 * 12);
    EXPECT_FLOAT_EQ(spider.hull.Current(), 450.0f);
    EXPECT_EQ(Recorder().CountStarted("TentacleShot"), 1u);
    spider.SetStatus(SpiderStatus::Mobilized);
    EXPECT_EQ(farStarts, 1);
}

TEST_F(BossFightTest, BreakingThePainPointsEndsThePhaseAndTheLastOneLeadsIntoTheAwakening)
{
    TimerObject();
    BossDescription* d = Description({"\"TimerSeconds\": 1"});
    Folder().Write("Data/BossDefeated.json", R"({"$type": "Stat"})");
    d->StatBossDefeated = registry.Load<Stat>("Data/BossDefeated");
    ASSERT_NE(SdkController::Instance(), nullptr);
    // The controller is a singleton and may carry a value from another test, so the count is
    // compared with this start value; a negative reading is taken as 0.
    const int statBefore = std::max(SdkController::StatGet(d->StatBossDefeated), 0);
    BossEntity& b = Start(d);
    Seconds(1.2);
    ASSERT_TRUE(b.IsSpawned());
    // The phase ends inside this call, without a frame, so state, event, statistic and refill can
    // be checked at once. Index 1 lies past the only phase, and the final countdown follows.
    BreakPainPoints();
    EXPECT_FALSE(b.IsSpawned());
    EXPECT_EQ(Spawned(), (std::vector<bool>{true, false}));
    EXPECT_EQ(b.PhaseIndex(), 1);
    EXPECT_EQ(SdkController::StatGet(d->StatBossDefeated), statBefore + 1);
    EXPECT_FALSE(spider.refillLocked);
    EXPECT_EQ(spider.refills, 1);
    EXPECT_FALSE(time.IsPauseProgress);
    Seconds(1.2);
    EXPECT_FALSE(b.HealthView()->Owner().ActiveSelf()) << "the body has withdrawn";
    EXPECT_FALSE(b.UpBorder()->ActiveSelf());
    // 1.2 + 18.5 = 19.7 s since the phase ended, and 20.2 s after the next step, which brackets a
    // final countdown of 20 s.
    Seconds(18.5);
    EXPECT_FALSE(b.IsLastPhase()) << "the final countdown lasts TimeLastPhase";
    Seconds(0.5);
    ASSERT_TRUE(b.IsLastPhase());
    EXPECT_EQ(Spawned(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(b.Health()->IsImmortal());
    EXPECT_TRUE(ShownPoints().empty());
    EXPECT_FALSE(b.EyeTransform()->ActiveSelf());
    // The finale's steps follow at 6 s (the eye appears), 12 s ("WakeUp") and 15 s (the laser).
    // The samples lie shortly after each, at 6.1, 12.1 and 15.2 s, plus the fraction by which the
    // finale had already begun.
    Seconds(6.1);
    EXPECT_TRUE(b.EyeTransform()->ActiveSelf());
    Seconds(6.0);
    ASSERT_NE(EyeAnimator(), nullptr);
    EXPECT_TRUE(EyeAnimator()->GetBool("WakeUp"));
    EXPECT_FALSE(b.Laser()->ActiveSelf());
    Seconds(3.1);
    EXPECT_TRUE(b.Laser()->ActiveSelf());
    EXPECT_FALSE(spider.hull.IsAlive());
    Frames(2);
    EXPECT_FALSE(b.IsFinaleRunning());
}

TEST_F(BossFightTest, TheOverrideMakesEveryCountdownLastThirtySeconds)
{
    TimerObject();
    // The static value replaces the phase's own 2 s as well as the final countdown. 29.5 s and
    // 30.2 s bracket the end both times.
    BossDescription::overrideTimerSeconds = 30;
    BossEntity& b = Start(Description({"\"TimerSeconds\": 2"}));
    Seconds(29.5);
    EXPECT_FALSE(b.IsSpawned());
    Seconds(0.7);
    ASSERT_TRUE(b.IsSpawned());
    BreakPainPoints();
    Seconds(29.5);
    EXPECT_FALSE(b.IsLastPhase());
    Seconds(0.7);
    EXPECT_TRUE(b.IsLastPhase());
}

TEST_F(BossFightTest, TheDeveloperKeyEndsTheCountdownOnlyWithCheatsOn)
{
    // The main registry is global, so the previous one is put back at the end. ShortAccess is
    // reset before and after, so that nothing it holds is carried from one registry to the other.
    engine::assets::AssetRegistry* previous = engine::assets::AssetRegistry::Main();
    engine::assets::AssetRegistry::SetMain(&registry);
    ShortAccess::Reset();
    TimerView& timer = TimerObject();
    BossEntity& b = Start(Description({"\"TimerSeconds\": 100"}));
    bool pressed = false;
    // Replaces the key check, so the test decides in which frame the key is down.
    b.IsCheatKeyDown = [&] { return pressed; };
    Folder().Write("Resources/BuildSettings.json", R"({"$type": "BuildSettings", "CheatsEnable": false})");
    auto* build = registry.Load<BuildSettings>("Resources/BuildSettings");
    ASSERT_NE(build, nullptr);
    // Cheats off must come first: the accepted key ends the 100 s countdown, after which a refused
    // one couldn't be told apart.
    for (bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        build->CheatsEnable = cheats;
        Frames(3);
        pressed = true;
        Frame();
        pressed = false;
        Frame();
        EXPECT_EQ(b.IsSpawned(), cheats);
        if (cheats)
            EXPECT_EQ(timer.TimerText()->Text(), "00:00");
        else
            EXPECT_NE(timer.TimerText()->Text(), "00:00");
    }
    ShortAccess::Reset();
    engine::assets::AssetRegistry::SetMain(previous);
}

TEST_F(BossFightTest, AnImmortalSpiderGetsTheErrorEveryHalfSecondThenItsHullDies)
{
    BossEntity& b = Start(Description({"\"TimerSeconds\": 100"}));
    spider.hull.SetImmortal(true);
    b.LastPhase();
    ASSERT_TRUE(b.IsLastPhase());
    Seconds(15.1); // 6 s, the eye's 1 s entrance, 5 s, 3 s after "WakeUp"

    ASSERT_TRUE(b.Laser()->ActiveSelf());
    const size_t first = CheatErrors();
    EXPECT_GE(first, 1u);
    Seconds(2.0);
    // One error every 0.5 s gives 4 in 2 s. The count is a difference because at least one error
    // was already logged when the laser came on.
    EXPECT_EQ(CheatErrors() - first, 4u);
    EXPECT_TRUE(spider.hull.IsAlive());
    spider.hull.SetImmortal(false);
    // Slightly more than one 0.5 s interval, enough for the next attempt, which kills the hull and
    // ends the finale.
    Seconds(0.6);
    EXPECT_FALSE(spider.hull.IsAlive());
    EXPECT_FALSE(b.IsFinaleRunning());
}

TEST_F(BossFightTest, WithALivingShieldTheFinaleKillsTheHullAndEnds)
{
    spider.shield = std::make_unique<HealthEntity>(80.0f, 80.0f);
    int hullDeaths = 0;
    spider.hull.OnDeath.Add([&](const HealthChangeContext&) { ++hullDeaths; });
    BossEntity& b = Start(Description({"\"TimerSeconds\": 100"}));
    b.LastPhase();
    Seconds(15.3);
    EXPECT_FALSE(spider.hull.IsAlive());
    EXPECT_TRUE(spider.shield->IsAlive()) << "the laser goes for the hull";
    EXPECT_EQ(hullDeaths, 1);
    EXPECT_FALSE(b.IsFinaleRunning());
    EXPECT_EQ(CheatErrors(), 0u);
}

TEST_F(BossFightTest, AFinaleStartedMidPhaseEndsThePhaseWavesAndListensToTheSpiderOnce)
{
    WaveSetting wave;
    auto counting = std::make_unique<CountingWave>();
    CountingWave& script = *counting;
    wave.Wave = std::move(counting);
    BossDescription* d = Description({"\"TimerSeconds\": 1"});
    d->Phases[0].BossWave = &wave;
    BossEntity& b = Start(d);
    Seconds(1.5);
    ASSERT_TRUE(b.IsSpawned());
    // The phase has run for about 0.5 s or 30 frames, and a run waits 3 frames, so several fit.
    EXPECT_GE(script.runs, 3) << "the wave runs again and again";
    EXPECT_TRUE(roster.IsSilent);
    EXPECT_EQ(b.StatusSubscriptions(), 1);
    b.LastPhase();
    EXPECT_TRUE(b.IsBattleThemeRunning());
    // Lets a run already under way finish its 3 waits before the count is sampled; 3 s without a
    // new run then show that the repetition has ended.
    Frames(5);
    const int runs = script.runs;
    Seconds(3.0);
    EXPECT_EQ(script.runs, runs) << "no boss wave after the finale began";
    EXPECT_EQ(b.StatusSubscriptions(), 1);
    const int starts = farStarts;
    spider.SetStatus(SpiderStatus::Mobilized);
    EXPECT_EQ(farStarts, starts + 1) << "one status handler";
    b.ForceStopBossTheme();
    EXPECT_FALSE(b.IsBattleThemeRunning());
}

class NoSaves final : public ISaveRepository {
public:
    void Save(const std::string&, GameSave&) override {}
    void UpdateAllSaveData(const SavesCallback&) override {}
    std::shared_ptr<GameSave> GetOrLoad(const std::string&) override { return nullptr; }
    void Delete(const std::string&) override {}
    void WaitForPendingWrites() override {}
};

TEST_F(BossFightTest, AProfileWhoseBossIsDeadHasNoBossAndNoLabel)
{
    ProfileEntity::Factory factory;
    NoSaves saves;
    ProfileEntityContainer profiles(factory, saves);
    profiles.ChooseEntity = std::make_shared<ProfileEntity>("Hero", 0);
    // Set before the start, where it is decided whether the boss is created.
    profiles.ChooseEntity->IsBossDeath = true;
    TimerView& timer = TimerObject();
    BossEntity& b = Start(Description({"\"TimerSeconds\": 1"}), &profiles);
    EXPECT_EQ(scene.Find("Boss"), nullptr);
    EXPECT_FALSE(timer.Owner().ActiveSelf());
    EXPECT_EQ(b.Health(), nullptr);
    Seconds(2.0);
    EXPECT_FALSE(b.IsSpawned());
    // With no health, eye or body these calls have to return without effect.
    b.LastPhase();
    b.DeathBoss(true, 0.07f);
    b.DeathEye();
    b.Disable();
    EXPECT_FALSE(b.IsLastPhase());
    EXPECT_EQ(b.EyeTransform(), nullptr);
}

TEST_F(BossFightTest, ABossWithoutPhasesIsAbsentWithAnErrorNamingTheField)
{
    TimerView& timer = TimerObject();
    BossEntity& b = Start(Description({}));
    EXPECT_FALSE(b.IsPresent());
    EXPECT_TRUE(log->Contains("field 'Phases'"));
    EXPECT_EQ(scene.Find("Boss"), nullptr);
    EXPECT_FALSE(timer.Owner().ActiveSelf());
    bool called = false;
    // The callback is still called, at once, so a caller waiting for the end of the awakening
    // isn't left hanging.
    b.LastPhaseWithoutLaser({0.0f, 5.0f}, [&] { called = true; });
    EXPECT_TRUE(called);
    Seconds(1.0);
}

TEST_F(BossFightTest, AMissingCountdownLabelIsReportedOnceAndTheFightGoesOn)
{
    BossEntity& b = Start(Description({"\"TimerSeconds\": 1"}));
    // No TimerObject is made here. The report comes during the start, and the countdown that then
    // runs to its end adds no second one.
    EXPECT_EQ(log->CountContaining("BossTimer"), 1u);
    Seconds(1.2);
    EXPECT_TRUE(b.IsSpawned());
    EXPECT_EQ(log->CountContaining("BossTimer"), 1u);
}

TEST_F(BossFightTest, TheEveryKeyFinaleAwakensWithoutTheLaserAtTheCoresHeight)
{
    BossEntity& b = Start(Description({"\"TimerSeconds\": 100"}));
    int called = 0;
    // The height of the point is what counts: the body and the eye go to y 40, while the eye's x
    // is -19 and not 0.
    b.LastPhaseWithoutLaser({0.0f, 40.0f}, [&] { ++called; });
    EXPECT_TRUE(b.IsLastPhase());
    Seconds(6.1);
    EXPECT_FLOAT_EQ(b.HealthView()->Owner().Position().y, 40.0f);
    // 15.1 s in total: where the full finale would fire the laser, this one has called back and
    // leaves the hull alive.
    Seconds(9.0);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(b.EyeTransform()->Position().x, -19.0f);
    EXPECT_FLOAT_EQ(b.EyeTransform()->Position().y, 40.0f);
    EXPECT_FALSE(b.Laser()->ActiveSelf());
    EXPECT_TRUE(spider.hull.IsAlive());
    int eyeDeaths = 0;
    b.OnEyeDeath.Add([&] { ++eyeDeaths; });
    b.DeathEye();
    EXPECT_EQ(eyeDeaths, 1);
    EXPECT_TRUE(EyeAnimator()->GetBool("Death"));
    // Follows the eye's death and clears it away: after 15 s the eye stands at x -50 and is
    // switched off.
    b.DeathBoss(true, 0.07f);
    Seconds(15.0);
    EXPECT_FALSE(b.EyeTransform()->ActiveSelf());
    EXPECT_FLOAT_EQ(b.EyeTransform()->Position().x, -50.0f);
    EXPECT_TRUE(time.IsPauseProgress);
}

TEST_F(BossFightTest, UnloadingMidPhaseAndMidFinaleStopsEverything)
{
    for (bool finale : {false, true}) {
        SCOPED_TRACE(finale);
        WaveSetting wave;
        auto counting = std::make_unique<CountingWave>();
        CountingWave& script = *counting;
        wave.Wave = std::move(counting);
        BossDescription* d = Description({"\"TimerSeconds\": 0.5"});
        d->Phases[0].BossWave = &wave;
        BossEntity& b = Start(d);
        Seconds(0.7);
        ASSERT_TRUE(b.IsSpawned());
        if (finale) {
            b.LastPhase();
            // 7 s into the finale the laser is still 8 s away, so the kill is pending when the
            // unload comes.
            Seconds(7.0);
        }
        // Deinit has to end both tasks before it returns, since the scene root and the boss are
        // destroyed right after and a surviving task would reach into them.
        b.Deinit([] {});
        EXPECT_FALSE(b.IsBattleThemeRunning());
        EXPECT_FALSE(b.IsFinaleRunning());
        if (engine::SceneObject* root = scene.Find("Boss"))
            scene.Destroy(*root);
        boss.reset();
        const int runs = script.runs;
        // More than the 8 s left until the laser, so a finale that went on would have killed the
        // hull by now.
        Seconds(20.0);
        EXPECT_EQ(script.runs, runs);
        EXPECT_TRUE(spider.hull.IsAlive());
        // The roster is shared by both rounds and the phase has silenced it.
        roster.IsSilent = false;
    }
}

} // namespace
} // namespace durnhold
