// The core by hand at 60 frames a second: lamps for the keys, the losing finale or the winning beam.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "tests/game/wall/core/CoreTestSupport.h"

namespace {

using namespace coretest;
using durnhold::AdvancedAudioManager;
using durnhold::ChannelType;

class CoreViewTest : public CoreFixture {};

// One row of the key table. The rows follow one rule: lit is the smaller of keys and lamps, denied
// is the rest, and the no-laser view shows while keys are short. With 3 keys for 5 lamps that is 3
// lit, 2 denied and the view shown.
struct KeysCase {
    int keys;
    int lamps;
    int lit;
    int denied;
    bool laserViewShown;
    const char* bossCall;
};

class CoreKeysTest : public CoreFixture, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(CoreKeysTest, LampsLightForTheKeysAndTheBossGetsOneCall)
{
    const KeysCase c = GetParam();
    profiles.ChooseEntity->KeyQuantity = c.keys;
    durnhold::CoreView& core = MakeCore(c.lamps);
    EXPECT_EQ(Lit(core), 0) << "dormant lamps are hidden";
    EXPECT_FALSE(Child(core, "Beam")->ActiveSelf());
    EXPECT_FALSE(Child(core, "Prediction")->ActiveSelf());
    Touch(core, SpiderLayer);
    EXPECT_TRUE(core.IsEnabled());
    EXPECT_EQ(Child(core, "NoLaser")->ActiveSelf(), c.laserViewShown);
    // One lamp switches every 0.25 s, so 5 lamps take 1.25 s. The extra 0.1 s leaves room for the
    // boss call that follows the last lamp.
    RunSeconds(0.25 * c.lamps + 0.1);
    EXPECT_EQ(Lit(core), c.lit);
    EXPECT_EQ(Denied(core), c.denied);
    EXPECT_EQ(Recorder().CountStarted("Lamp"), static_cast<size_t>(c.lamps)) << "one sound per lamp";
    // An assert and not an expect, since the next line reads the first call and would run past the
    // end of an empty list.
    ASSERT_EQ(boss.calls.size(), 1u);
    EXPECT_EQ(boss.calls[0], c.bossCall);
    EXPECT_EQ(profiles.ChooseEntity->IsBossDeath, c.keys >= c.lamps) << "set with the call, before the boss dies";
    EXPECT_EQ(Recorder().CountStarted("Prepared"), c.keys >= c.lamps ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, CoreKeysTest,
                         ::testing::Values(KeysCase{0, 5, 0, 5, true, "LastPhase"}, KeysCase{3, 5, 3, 2, true, "LastPhase"},
                                           KeysCase{7, 5, 5, 0, false, "LastPhaseWithoutLaser(5, 40)"}),
                         [](const ::testing::TestParamInfo<KeysCase>& info) {
                             // Gives names such as Keys3Lamps5. GoogleTest wants letters and
                             // digits that are unique in the suite, so two rows with the same keys
                             // and lamps would clash.
                             return fmt::format("Keys{}Lamps{}", info.param.keys, info.param.lamps);
                         });

// Counted from the boss callback, the beam replaces the prediction at 3.1 s, the music fades until
// 4.1 s, the eye dies at 6.1 s and the boss at 6.6 s. The steps below stop shortly before or after
// those moments, so a changed delay in the core means changing these lengths too.
TEST_F(CoreViewTest, TheWinningSequenceFromTheBossCallback)
{
    profiles.ChooseEntity->KeyQuantity = 5;
    AdvancedAudioManager::ChangeVolume(ChannelType::Music, 0.8f);
    durnhold::CoreView& core = MakeCore(5);
    Touch(core, SpiderLayer);
    // Five lamps at 0.25 s are done at 1.25 s, so by now the core has called the boss and left its
    // callback there.
    RunSeconds(1.3);
    ASSERT_TRUE(boss.callback);
    RunSeconds(2.0); // the day runs on until the callback
    ASSERT_GT(time.TimeProgress(), 0.0f);

    const double t0 = engine::Time::TimeSinceStart();
    boss.callback();
    EXPECT_TRUE(Child(core, "Prediction")->ActiveSelf());
    EXPECT_EQ(foe.cleanUps, std::vector<std::string>{"CleanUp(false, true)"});
    EXPECT_FALSE(foe.canSpawning);
    EXPECT_TRUE(time.IsPauseProgress);
    EXPECT_EQ(time.TimeProgress(), 0.0f);

    // 180 frames after the callback, 0.1 s short of the beam.
    RunSeconds(3.0);
    EXPECT_FALSE(Child(core, "Beam")->ActiveSelf());
    EXPECT_TRUE(Recorder().ActiveOf("Laser").empty());
    RunSeconds(0.12);
    EXPECT_EQ(time.TimeProgress(), 0.0f) << "held";
    EXPECT_TRUE(Child(core, "Beam")->ActiveSelf()) << "at 3.1 s";
    EXPECT_FALSE(Child(core, "Prediction")->ActiveSelf());
    EXPECT_EQ(Recorder().ActiveOf("Laser").size(), 1u);
    EXPECT_TRUE(core.IsFading());

    // The fade runs from 3.1 s to 4.1 s, so at 3.6 s the volume of 0.8 has come down to 0.4.
    RunSeconds(0.48); // 3.6 s: half way through the fade
    EXPECT_NEAR(AdvancedAudioManager::GetVolume(ChannelType::Music, false), 0.4f, 0.02f);
    EXPECT_EQ(boss.Count("ForceStopBossTheme"), 0);
    RunSeconds(0.52); // past 4.1 s
    EXPECT_EQ(boss.Count("ForceStopBossTheme"), 1);
    EXPECT_TRUE(AdvancedAudioManager::CurrentPauseState(ChannelType::Music));
    // The channel is paused by now, so the player's volume can return without the music being
    // heard again.
    EXPECT_NEAR(AdvancedAudioManager::GetVolume(ChannelType::Music, false), 0.8f, 1e-4f) << "restored";
    // The tolerance of 0.04 s is a little over two frames of 1/60 s, enough for waits that end on
    // the next whole frame.
    EXPECT_NEAR(boss.TimeOf("ForceStopBossTheme") - t0, 4.1, 0.04);

    RunSeconds(2.6);
    EXPECT_NEAR(boss.TimeOf("DeathEye") - t0, 6.1, 0.04);
    EXPECT_FALSE(Child(core, "Beam")->ActiveSelf());
    EXPECT_TRUE(Recorder().ActiveOf("Laser").empty()) << "the loop stops with the eye";
    RunSeconds(0.6);
    EXPECT_NEAR(boss.TimeOf("DeathBoss(true, 0.07)") - t0, 6.6, 0.04);
    EXPECT_FALSE(core.IsSequenceRunning());
    EXPECT_EQ(boss.Count("DeathBoss"), 1);
    // Pause states are reached through static calls and would carry over, so the music channel is
    // released for the tests that follow.
    AdvancedAudioManager::ChannelPause(ChannelType::Music, false);
}

// Two of the 3.1 s before the beam pass, then 5 s of frames at time scale 0, then 1.2 s more. The
// beam is due 1.1 s after the restart; a wait on unscaled time would have shown it during the
// pause.
TEST_F(CoreViewTest, APauseStallsTheSequence)
{
    profiles.ChooseEntity->KeyQuantity = 1;
    durnhold::CoreView& core = MakeCore(1);
    Touch(core, SpiderLayer);
    RunSeconds(0.5);
    ASSERT_TRUE(boss.callback);
    boss.callback();
    RunSeconds(2.0);
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(5.0);
    EXPECT_FALSE(Child(core, "Beam")->ActiveSelf()) << "no scaled time passed";
    engine::Time::SetTimeScale(1.0f);
    RunSeconds(1.2);
    EXPECT_TRUE(Child(core, "Beam")->ActiveSelf());
    AdvancedAudioManager::ChannelPause(ChannelType::Music, false);
}

// Two lamps give two lamp sounds in one run. A second run started by the repeated contact would
// make it four and add another boss call.
TEST_F(CoreViewTest, ASecondContactOrAnotherLayerChangesNothing)
{
    profiles.ChooseEntity->KeyQuantity = 0;
    durnhold::CoreView& core = MakeCore(2);
    Touch(core, OtherLayer);
    EXPECT_FALSE(core.IsEnabled());
    RunSeconds(1.0);
    EXPECT_EQ(Recorder().CountStarted("Lamp"), 0u);
    Touch(core, SpiderLayer);
    RunSeconds(1.0);
    Touch(core, SpiderLayer);
    RunSeconds(1.0);
    EXPECT_EQ(Recorder().CountStarted("Lamp"), 2u);
    EXPECT_EQ(boss.calls, std::vector<std::string>{"LastPhase"});
}

TEST_F(CoreViewTest, ABeatenProfileSeesEveryLampLitAndAnInertCore)
{
    // The flag is set before the core is made, because the core chooses the inert state at its
    // start. It then lights the lamps without any contact.
    profiles.ChooseEntity->IsBossDeath = true;
    durnhold::CoreView& core = MakeCore(3);
    EXPECT_EQ(Lit(core), 3);
    EXPECT_FALSE(core.IsRegistered());
    EXPECT_TRUE(core.Trigger() == nullptr);
    RunSeconds(1.0);
    EXPECT_TRUE(boss.calls.empty());
}

// The fade lowers the same volume the manager stores on shutdown, so a core destroyed half way has
// to put the player's value back first. At 3.5 s after the callback the fade is 0.4 s old, which
// brings 0.5 down to about 0.3.
TEST_F(CoreViewTest, QuittingMidFadeKeepsThePlayersVolumeAndTheDeadBoss)
{
    profiles.ChooseEntity->KeyQuantity = 1;
    AdvancedAudioManager::ChangeVolume(ChannelType::Music, 0.5f);
    durnhold::CoreView& core = MakeCore(1);
    Touch(core, SpiderLayer);
    RunSeconds(0.5);
    boss.callback();
    RunSeconds(3.5); // 4 s from the callback: the fade is under way
    ASSERT_TRUE(core.IsFading());
    ASSERT_LT(AdvancedAudioManager::GetVolume(ChannelType::Music, false), 0.4f);
    EXPECT_TRUE(profiles.ChooseEntity->IsBossDeath);
    scene.Destroy(core.Owner());
    Frames(3);
    EXPECT_TRUE(Recorder().ActiveOf("Laser").empty()) << "the loop ends with the core";
    // The order matters: the core goes first and restores the volume, then the manager writes it.
    // The stored number is in decibels, hence the conversion below.
    DestroyManager(); // stores the volumes, as when the game quits
    const auto stored = nlohmann::json::parse(Prefs().strings[AdvancedAudioManager::PreferenceKey]);
    ASSERT_TRUE(stored.contains("Music")) << stored.dump();
    EXPECT_NEAR(AdvancedAudioManager::DecibelToVolume(stored["Music"].get<float>()), 0.5f, 1e-3f) << "the player's volume, not the faded one";
}

// The fake boss still holds the callback after the core is destroyed, so the callback itself has
// to notice that its core is gone. The 4 s afterwards reach beyond the 3.1 s at which the laser
// loop would start.
TEST_F(CoreViewTest, ACoreGoneBeforeTheBossCallsBackDoesNothing)
{
    profiles.ChooseEntity->KeyQuantity = 1;
    durnhold::CoreView& core = MakeCore(1);
    Touch(core, SpiderLayer);
    RunSeconds(0.5);
    ASSERT_TRUE(boss.callback);
    scene.Destroy(core.Owner());
    Frames(2);
    boss.callback();
    RunSeconds(4.0);
    EXPECT_TRUE(foe.cleanUps.empty());
    EXPECT_TRUE(Recorder().ActiveOf("Laser").empty());
}

class CoreKeyViewTest : public CoreFixture {};

// Alpha moves evenly between 0.2 and 1 and each way takes 0.5 s. After 15 frames it is half way,
// 0.2 + 0.8 / 2 = 0.6; after 30 it is 1, and after 60 it is back at 0.2.
TEST_F(CoreKeyViewTest, ThePulseRisesInHalfASecondAndFallsInTheNext)
{
    durnhold::CoreView& core = MakeCore(1);
    durnhold::CoreKeyView& lamp = *core.Lamps()[0];
    lamp.SetAccess(true);
    auto alpha = [&] { return lamp.AccessRenderer()->GetColor().a; };
    EXPECT_FLOAT_EQ(alpha(), 0.2f);
    EXPECT_TRUE(lamp.AccessRenderer()->Owner().ActiveSelf());
    EXPECT_FALSE(lamp.DeniedRenderer()->Owner().ActiveSelf());
    RunFrames(15);
    EXPECT_NEAR(alpha(), 0.6f, 1e-3f);
    RunFrames(15);
    EXPECT_NEAR(alpha(), 1.0f, 1e-4f) << "at 0.5 s";
    RunFrames(30);
    EXPECT_NEAR(alpha(), 0.2f, 1e-4f) << "at 1 s";
    EXPECT_TRUE(lamp.IsPulsing());

    // Ten frames into a new pulse the lamp is disabled. The remaining 50 frames finish those 60,
    // so the pulse ends at its lowest alpha and does not freeze at a value in between.
    RunFrames(10);
    lamp.SetEnabled(false);
    RunFrames(50); // the fall under way ends, no new rise starts
    EXPECT_FALSE(lamp.IsPulsing());
    EXPECT_NEAR(alpha(), 0.2f, 1e-4f);
}

TEST_F(CoreKeyViewTest, ASpeedAtOrBelowZeroIsReportedAndOneIsUsed)
{
    engine::ScopedCapture log;
    durnhold::CoreView& core = MakeCore(1);
    durnhold::CoreKeyView& lamp = *core.Lamps()[0];
    lamp.Speed = 0.0f;
    lamp.SetAccess(false);
    EXPECT_TRUE(log->Contains("CoreKeyView on \"Lamp0\": field 'Speed' is 0"));
    // With a speed of 1 the rise takes all 60 frames and ends at 1. At the fixture's speed of 2
    // the lamp would be back at 0.2 here, so the check tells the two apart.
    RunFrames(60);
    EXPECT_NEAR(lamp.DeniedRenderer()->GetColor().a, 1.0f, 1e-4f) << "a rise of 1 s";
    EXPECT_FALSE(lamp.KeyObject()->ActiveSelf());
}

} // namespace
