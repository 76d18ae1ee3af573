/*
 * Runs command lines through `ParseOptions` and checks the options it fills in, its true or false
 * result and the message it leaves on failure.
 */
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AppOptions, MobileTurnsOnThePhoneLayoutAndIsOffByDefault)
{
    engine::AppOptions options;
    std::string message;
    ASSERT_TRUE(engine::ParseOptions({"--headless", "--frames", "10"}, options, message)) << message;
    EXPECT_FALSE(options.mobile);
    // The same options object is parsed into again, so the flag has to turn a false left by the
    // first parse into true.
    ASSERT_TRUE(engine::ParseOptions({"--mobile"}, options, message)) << message;
    EXPECT_TRUE(options.mobile);
    EXPECT_NE(engine::UsageText().find("--mobile"), std::string::npos);
}

TEST(AppOptions, SceneNamesTheSceneToSwitchToAndNeedsAName)
{
    engine::AppOptions options;
    std::string message;
    ASSERT_TRUE(engine::ParseOptions({"--headless"}, options, message)) << message;
    EXPECT_TRUE(options.scene.empty()) << "no switch unless asked";
    ASSERT_TRUE(engine::ParseOptions({"--scene", "Game"}, options, message)) << message;
    EXPECT_EQ(options.scene, "Game");
    // With nothing after the flag there is no name to take, so parsing fails and the message names
    // the option.
    EXPECT_FALSE(engine::ParseOptions({"--scene"}, options, message));
    EXPECT_NE(message.find("--scene needs a value"), std::string::npos);
}

} // namespace
