// A run from the menu with the Spider: it walks up and down, docks at the current cave entrance (its drill
// cutting the entrance open), lets the hero out and back in, undocks and walks on, all from the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// Plays a recorded keyboard script and looks at the run at fixed frame numbers, so the test itself
// presses no key. Each check waits for a frame by which the script's last action has had its
// effect, then compares the Spider's status, height and hero attachment with what that action
// should leave. The frame numbers and the script belong together: moving a key in the script means
// moving the checks after it. At the end the captured log confirms the order of the whole
// sequence.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string Script = DURNHOLD_SOURCE_DIR "/tests/app/scripts/spider-walk-dock.input";

TEST(SpiderWalkDock, TheSpiderWalksDocksOpensTheEntranceLetsTheHeroOutAndInAndUndocks)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    // The input system is shared by the process, so state left by an earlier test is dropped
    // before the script starts.
    engine::input::InputSystem::Main().Reset();
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, Script);
    game.Boot();
    // Waits for an absolute frame number, not a number of frames from now. A frame already passed
    // returns at once, so the calls must go in rising order or a check would read a later state
    // than intended.
    auto frameAt = [&](unsigned long long frame) { return game.RunUntil([&] { return engine::Time::FrameCount() >= frame; }, 3000); };
    // The keys come late enough for the wall to have generated however busy the machine is.

    ASSERT_TRUE(frameAt(1530));
    ASSERT_TRUE(game.Resolve<durnhold::SessionEntitiesInitable>().IsInited()) << "the run came up after the silent undock";
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
    auto& world = run->Context()->Resolve<durnhold::WorldEntity>();
    ASSERT_NE(spider.Spider(), nullptr);
    EXPECT_EQ(spider.CurrentStatus(), durnhold::SpiderStatus::CanDocking) << "placed within docking range";
    const float start = spider.Position().y;

    ASSERT_TRUE(frameAt(1595));
    const float up = spider.Position().y;
    EXPECT_GT(up, start + 1.0f) << "W walked it up";
    ASSERT_TRUE(frameAt(1635));
    EXPECT_LT(spider.Position().y, up) << "S walked it down";

    ASSERT_TRUE(frameAt(1750));
    EXPECT_EQ(spider.CurrentStatus(), durnhold::SpiderStatus::Immobilized) << "docked";
    durnhold::DungeonBranchEntity* branch = world.CurrentBranch();
    ASSERT_NE(branch, nullptr);
    EXPECT_FLOAT_EQ(spider.Position().y, branch->EnterPosition().y);
    ASSERT_NE(branch->Metadata(), nullptr);
    // The lookup is in the branch's own grid, not in world cells: column 0 at the row EnterHeight
    // is the entrance.
    EXPECT_EQ(branch->Metadata()->Blocks.At(0, branch->Metadata()->EnterHeight), 9) << "the drill opened the entrance";

    ASSERT_TRUE(frameAt(1800));
    EXPECT_EQ(spider.CurrentStatus(), durnhold::SpiderStatus::WaitingInSpider) << "the hero is out";
    EXPECT_FALSE(spider.IsPlayerAttached());
    ASSERT_TRUE(frameAt(1860));
    EXPECT_TRUE(spider.IsPlayerAttached()) << "and back in";

    ASSERT_TRUE(frameAt(1935));
    EXPECT_EQ(spider.CurrentStatus(), durnhold::SpiderStatus::CanDocking) << "undocked beside the entrance";
    // Read after the undock, at frame 1935, so the drop seen by frame 1980 comes from walking and
    // not from leaving the entrance.
    const float docked = spider.Position().y;
    ASSERT_TRUE(frameAt(1980));
    EXPECT_LT(spider.Position().y, docked) << "and walks again";

    // The first three lines come from the start of the run, as the capture opens before Boot.
    // Whole lines are compared, so "End attach" and "End attached" are different events, and a
    // repeated or swapped one fails the test.
    const std::vector<std::string> expected{"Player Attach", "End attach", "Undocking", "Docking", "Player Deattach",
                                            "End attached", "Player Attach", "End attach", "Undocking"};
    std::vector<std::string> seen;
    for (const engine::LogLine& line : log->Lines())
        if (std::find(expected.begin(), expected.end(), line.text) != expected.end())
            seen.push_back(line.text);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    EXPECT_FALSE(log->Contains("did not end in time")) << "every sequence ended with its animation";
    engine::input::InputSystem::Main().Reset();
}

} // namespace
