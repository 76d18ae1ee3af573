// The Spider with designer data of its own: its relic bonuses in runs of different profiles, and its dash-down
// hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/time/TimeEntity.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderDrillEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// Each case boots its own game from the same content, so the expected bonuses can come only from
// the record its profile holds. A failed ASSERT ends the whole test and the cases after it do not
// run.
TEST(SpiderRelicBonusTest, TwoProfilesGiveTheirOwnBonusesInTwoRunsAndAThirdNone)
{
    testsupport::TempDir dir;
    const auto content = testsupport::CopyGameContent(dir);
    // The tiers and the spider description refer to these tags by path without the extension, so
    // file names and references must change together.
    dir.Write("content/Tags/Talents/SpiderSpeed.json", R"({ "$type": "TalentParameterTag" })");
    dir.Write("content/Tags/Talents/DrillDistance.json", R"({ "$type": "TalentParameterTag" })");
    dir.Write("content/Shop/Tiers/SpiderTest1.json", R"({ "$type": "ShopAbilityRelic", "Params": [
        { "Param": { "Parameter": "Tags/Talents/SpiderSpeed", "Value": 1 } },
        { "Param": { "Parameter": "Tags/Talents/DrillDistance", "Value": 1.7 } } ] })");
    dir.Write("content/Shop/Tiers/SpiderTest2.json", R"({ "$type": "ShopAbilityRelic", "Params": [
        { "Param": { "Parameter": "Tags/Talents/SpiderSpeed", "Value": 2 } } ] })");
    // A profile record is this InternalId, a colon and a tier number. The order in Tiers matters:
    // record 2 is expected to bring the first tier along with the second.
    dir.Write("content/Shop/Relics/SpiderTest.json", R"({ "$type": "ShopRelicElement", "InternalId": "spider-test",
        "IsInSpider": true, "Tiers": ["Shop/Tiers/SpiderTest1", "Shop/Tiers/SpiderTest2"] })");
    // SpeedTag and Distance tie the tags to the spider's numbers: the first feeds SpeedMultipler,
    // the second DrillingDistance.
    dir.Write("content/Spider/SpiderDescription.json", R"({ "$type": "SpiderDescription", "Prefab": "Templates/Spider/Spider",
        "SpeedTag": "Tags/Talents/SpiderSpeed", "Distance": "Tags/Talents/DrillDistance", "Relics": ["Shop/Relics/SpiderTest"] })");

    // speedBonus is the sum over the bought tiers, while drillingDistance is the full distance
    // with the base cell counted in.
    struct Case {
        const char* record;
        float speedBonus;
        int drillingDistance;
    };
    // Tiers add up: spider-test:2 gives 1 + 2 = 3 speed and keeps the first tier's drill bonus.
    // That bonus of 1.7 counts as 1, so the distance is 1 + 1 = 2; rounding would make it 3. The
    // id in other:2 matches no relic of the spider, which leaves the base distance of 1.
    const Case cases[] = {{"spider-test:1", 1.0f, 2}, {"spider-test:2", 3.0f, 2}, {"other:2", 0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        testsupport::HeadlessGame game(content);
        game.Boot();
        auto profile = std::make_shared<ProfileEntity>("Test", 0);
        profile->BoughtRelics = {c.record};
        // The profile is chosen before the run is loaded, since the run's spider takes its bonuses
        // from the chosen profile.
        game.Resolve<ProfileEntityContainer>().ChooseEntity = profile;
        game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
        ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& spider = run->Context()->Resolve<SpiderEntity>();
        EXPECT_FLOAT_EQ(spider.SpeedMultipler, c.speedBonus);
        // Despite its name, SpeedMultipler is added to the base speed of 5: with a bonus of 3 the
        // speed is 8, not 15.
        EXPECT_FLOAT_EQ(spider.Speed(), 5.0f + c.speedBonus);
        EXPECT_EQ(spider.DrillingDistance, c.drillingDistance) << "1.7 cells add one";
        ASSERT_NE(spider.Drill(), nullptr);
        EXPECT_EQ(spider.Drill()->BlocksCount(), c.drillingDistance);
    }
}

TEST(SpiderRelicBonusTest, OneGameRunsTwoProfilesOneAfterTheOtherAndEachRunsClockAndSpiderReadOnlyItsOwnTiers)
{
    testsupport::TempDir dir;
    const auto content = testsupport::CopyGameContent(dir);
    dir.Write("content/Tags/Talents/SpiderSpeed.json", R"({ "$type": "TalentParameterTag" })");
    dir.Write("content/Shop/Tiers/SpiderTest1.json", R"({ "$type": "ShopAbilityRelic", "Params": [
        { "Param": { "Parameter": "Tags/Talents/SpiderSpeed", "Value": 1 } } ] })");
    dir.Write("content/Shop/Relics/SpiderTest.json", R"({ "$type": "ShopRelicElement", "InternalId": "spider-test",
        "IsInSpider": true, "Tiers": ["Shop/Tiers/SpiderTest1"] })");
    dir.Write("content/Spider/SpiderDescription.json", R"({ "$type": "SpiderDescription", "Prefab": "Templates/Spider/Spider",
        "SpeedTag": "Tags/Talents/SpiderSpeed", "Relics": ["Shop/Relics/SpiderTest"] })");
    // One game serves every pass of the loop, so anything a run leaves behind would show up in the
    // next one.
    testsupport::HeadlessGame game(content);
    game.Boot();

    struct Case {
        std::vector<std::string> records;
        float speedBonus;
        bool longerDays;
    };
    // The order of the cases is part of the test: the empty profile follows one with bonuses, and
    // the last case is compared with the first. The relic-longer-days relic is not written above;
    // it comes from the copied game content.
    const Case cases[] = {
        {{"spider-test:1", "relic-longer-days:2"}, 1.0f, true},
        {{}, 0.0f, false}, // the first profile's tiers stay behind
        {{"relic-longer-days:1"}, 0.0f, true},
    };
    float firstDays = 0.0f;
    for (const Case& c : cases) {
        // front() on an empty vector is undefined, so the case without records gets a label of its
        // own.
        SCOPED_TRACE(c.records.empty() ? "no records" : c.records.front());
        auto profile = std::make_shared<ProfileEntity>("Test", 0);
        profile->BoughtRelics = c.records;
        game.Resolve<ProfileEntityContainer>().ChooseEntity = profile;
        game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
        // The scene check stands first because Find gives null until the run's scene exists, and
        // the last condition goes through that pointer.
        ASSERT_TRUE(game.RunUntil([&] { return game.Scenes().Find("Game") && game.Resolve<SessionEntitiesInitable>().IsInited()
                                          && game.Scenes().Find("Game")->Context()->Resolve<SpiderEntity>().Spider(); }, 3000));
        game.Frames(5);
        // Resolved anew in each pass, because the scene that held the previous spider is gone by
        // then.
        auto& spider = game.Scenes().Find("Game")->Context()->Resolve<SpiderEntity>();
        EXPECT_FLOAT_EQ(spider.SpeedMultipler, c.speedBonus);
        const float days = game.Resolve<TimeEntity>().AdditiveTime();
        EXPECT_EQ(days > 0.0f, c.longerDays) << days;
        // Comparing addresses works because c is a reference into cases; a loop by value would
        // never match.
        if (&c == &cases[0])
            firstDays = days;
        if (&c == &cases[2]) {
            EXPECT_LT(days, firstDays) << "one tier of longer days adds less than two";
        }
        // Back to the menu once the switch into the run has ended.
        ASSERT_TRUE(game.RunUntil([&] { return !game.Resolve<LoadSceneEntity>().IsLoading(); }, 3000));
        game.Resolve<LoadSceneEntity>().LoadSceneAsync("Menu", false);
        // The old run must be gone before the next pass, or the wait there could find the previous
        // Game scene and read its spider.
        ASSERT_TRUE(game.RunUntil([&] { return game.Scenes().Find("Game") == nullptr && !game.Resolve<LoadSceneEntity>().IsLoading(); }, 3000));
    }
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST(SpiderDashHookTest, ADashDownHangsItsHookAtTheDashPointThenReelsItInAndLetsItGo)
{
    testsupport::TempDir dir;
    const auto content = testsupport::CopyGameContent(dir);
    // The templates carry nothing but names, which the scene lookups at the end of the test search
    // for.
    dir.Write("content/Templates/Spider/Hook.json", R"({ "$type": "Template", "Name": "Hook" })");
    dir.Write("content/Templates/Spider/HookLink.json", R"({ "$type": "Template", "Name": "HookLink" })");
    dir.Write("content/Spider/SpiderDescription.json", R"({ "$type": "SpiderDescription", "Prefab": "Templates/Spider/Spider",
        "HookPrefab": "Templates/Spider/Hook", "DashLink": "Templates/Spider/HookLink" })");
    testsupport::HeadlessGame game(content);
    game.Boot();
    game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
    auto& spider = game.Scenes().Find("Game")->Context()->Resolve<SpiderEntity>();
    Spider* body = spider.Spider();
    ASSERT_NE(body, nullptr);

    bool prepared = false;
    spider.Dash(false, [&] { prepared = true; });
    ASSERT_TRUE(game.RunUntil([&] { return prepared; }, 100));
    engine::SceneObject* hook = body->Hook();
    ASSERT_NE(hook, nullptr) << "made at the dash's start";
    // The position is copied, so later checks compare with where the point was at the dash's
    // start, even if the body has moved since.
    const engine::Vec2 point = body->Owner().FindChild(body->DashCreatingPointPath)->Position();
    EXPECT_NEAR(hook->Position().y, point.y, 1e-4f);
    EXPECT_FALSE(body->Owner().FindChild(body->BombSpawnerPath)->ActiveSelf()) << "the gadget points hide";

    spider.EndDash(true);
    // Taken before any further frame runs, so the second spent hanging below counts towards the
    // measured time.
    const double end = engine::Time::RealTime();
    // One second's worth of frames. The check that the hook still hangs holds only while
    // HookReelDelay is not shorter than that.
    game.Frames(static_cast<int>(1.0 / testsupport::HeadlessGame::FrameTime));
    ASSERT_NE(body->Hook(), nullptr);
    EXPECT_NEAR(body->Hook()->Position().y, point.y, 1e-4f) << "it hangs a while";
    EXPECT_TRUE(body->IsDash);
    ASSERT_TRUE(game.RunUntil([&] { return !body->IsDash; }, 100));
    // Reeling covers a whole unit at HookReelRate per second, so a rate of 2 would add half a
    // second to the delay. The tolerance leaves room for time advancing in whole frames.
    EXPECT_NEAR(engine::Time::RealTime() - end, Spider::HookReelDelay + 1.0 / Spider::HookReelRate, 0.05)
        << "reeled in at its rate after the hang";
    EXPECT_EQ(body->Hook(), nullptr);
    // The body has already dropped its hook here; the scene is searched one frame later, once the
    // objects have had time to leave it.
    game.Frames(1);
    EXPECT_EQ(game.Scenes().Find("Game")->Find("Hook"), nullptr) << "the hook and its link are gone";
    EXPECT_EQ(game.Scenes().Find("Game")->Find("HookLink"), nullptr);
    // The entity keeps its own dash state, apart from the body's IsDash, and the gadget points are
    // checked only after both have ended.
    ASSERT_TRUE(game.RunUntil([&] { return !spider.IsDash(); }, 100));
    EXPECT_TRUE(body->Owner().FindChild(body->BombSpawnerPath)->ActiveSelf());
}

} // namespace
} // namespace durnhold
