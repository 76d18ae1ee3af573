// The Spider's relic bonuses in two runs of two profiles: each run reads its own profile's tiers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/time/TimeEntity.h"
#include "game/spider/machine/SpiderDrillEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

TEST(SpiderRelicBonusTest, TwoProfilesGiveTheirOwnBonusesInTwoRunsAndAThirdNone)
{
    testsupport::TempDir dir;
    const auto content = testsupport::CopyGameContent(dir);
    dir.Write("content/Tags/Talents/SpiderSpeed.json", R"({ "$type": "TalentParameterTag" })");
    dir.Write("content/Tags/Talents/DrillDistance.json", R"({ "$type": "TalentParameterTag" })");
    dir.Write("content/Shop/Tiers/SpiderTest1.json", R"({ "$type": "ShopAbilityRelic", "Params": [
        { "Param": { "Parameter": "Tags/Talents/SpiderSpeed", "Value": 1 } },
        { "Param": { "Parameter": "Tags/Talents/DrillDistance", "Value": 1.7 } } ] })");
    dir.Write("content/Shop/Tiers/SpiderTest2.json", R"({ "$type": "ShopAbilityRelic", "Params": [
        { "Param": { "Parameter": "Tags/Talents/SpiderSpeed", "Value": 2 } } ] })");
    dir.Write("content/Shop/Relics/SpiderTest.json", R"({ "$type": "ShopRelicElement", "InternalId": "spider-test",
        "IsInSpider": true, "Tiers": ["Shop/Tiers/SpiderTest1", "Shop/Tiers/SpiderTest2"] })");
    dir.Write("content/Spider/SpiderDescription.json", R"({ "$type": "SpiderDescription", "Prefab": "Templates/Spider/Spider",
        "SpeedTag": "Tags/Talents/SpiderSpeed", "Distance": "Tags/Talents/DrillDistance", "Relics": ["Shop/Relics/SpiderTest"] })");

    struct Case {
        const char* record;
        float speedBonus;
        int drillingDistance;
    };
    const Case cases[] = {{"spider-test:1", 1.0f, 2}, {"spider-test:2", 3.0f, 2}, {"other:2", 0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        testsupport::HeadlessGame game(content);
        game.Boot();
        auto profile = std::make_shared<ProfileEntity>("Test", 0);
        profile->BoughtRelics = {c.record};
        game.Resolve<ProfileEntityContainer>().ChooseEntity = profile;
        game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
        ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& spider = run->Context()->Resolve<SpiderEntity>();
        EXPECT_FLOAT_EQ(spider.SpeedMultipler, c.speedBonus);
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
    testsupport::HeadlessGame game(content);
    game.Boot();

    struct Case {
        std::vector<std::string> records;
        float speedBonus;
        bool longerDays;
    };
    const Case cases[] = {
        {{"spider-test:1", "relic-longer-days:2"}, 1.0f, true},
        {{}, 0.0f, false}, // the first profile's tiers stay behind
        {{"relic-longer-days:1"}, 0.0f, true},
    };
    float firstDays = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.empty() ? "no records" : c.records.front());
        auto profile = std::make_shared<ProfileEntity>("Test", 0);
        profile->BoughtRelics = c.records;
        game.Resolve<ProfileEntityContainer>().ChooseEntity = profile;
        game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
        ASSERT_TRUE(game.RunUntil([&] { return game.Scenes().Find("Game") && game.Resolve<SessionEntitiesInitable>().IsInited()
                                          && game.Scenes().Find("Game")->Context()->Resolve<SpiderEntity>().Spider(); }, 3000));
        game.Frames(5);
        auto& spider = game.Scenes().Find("Game")->Context()->Resolve<SpiderEntity>();
        EXPECT_FLOAT_EQ(spider.SpeedMultipler, c.speedBonus);
        const float days = game.Resolve<TimeEntity>().AdditiveTime();
        EXPECT_EQ(days > 0.0f, c.longerDays) << days;
        if (&c == &cases[0])
            firstDays = days;
        if (&c == &cases[2])
            EXPECT_LT(days, firstDays) << "one tier of longer days adds less than two";
        // Back to the menu once the switch into the run has ended.
        ASSERT_TRUE(game.RunUntil([&] { return !game.Resolve<LoadSceneEntity>().IsLoading(); }, 3000));
        game.Resolve<LoadSceneEntity>().LoadSceneAsync("Menu", false);
        ASSERT_TRUE(game.RunUntil([&] { return game.Scenes().Find("Game") == nullptr && !game.Resolve<LoadSceneEntity>().IsLoading(); }, 3000));
    }
}

} // namespace
} // namespace durnhold
