// The options window in the game's own menu and run, on its shipped template: the rows this build takes
// off, the spacing, the language preview, the volumes, the difficulty, and, on a copy outside both scenes
// (where every row stays), the graphics confirmation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Screen.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/screens/settings/ApplyGraphicsPopup.h"
#include "game/screens/settings/OptionsDifficultySwitcher.h"
#include "game/screens/settings/OptionsResolutionSwitcher.h"
#include "game/screens/settings/OptionsWindow.h"
#include "game/screens/settings/PureResolution.h"
#include "tests/game/screens/SettingsGame.h"

namespace durnhold::settingstest {
namespace {

using OptionsWindowTest = SettingsGameTest;

// Paths from the window's root that must lead to nothing in both scene tests. The Exit button is
// not among them because the scenes differ on it: the menu drops it and the game keeps it.
const char* const Removed[] = {"Background/Content/Resolution", "Background/Content/Windowed", "Background/Content/SteamDeck",
                               "Background/InputSettings"};

// Shared by the menu and the game test, so the layout has to come out the same in both. The ASSERT
// inside ends this helper alone: the caller's later checks still run after a missing row.
void ExpectRespaced(OptionsWindow& window)
{
    struct Row {
        const char* path;
        float y, height;
    } rows[] = {{"Background/Content/Sound", 60, 30}, {"Background/Content/Music", 20, 30}, {"Background/Content/Language", 110, 40},
                {"Background/Content/Difficulty", 55, 40}};
    for (const Row& r : rows) {
        auto* rect = SettingsGameTest::RectAt(window, r.path);
        ASSERT_NE(rect, nullptr) << r.path;
        EXPECT_FLOAT_EQ(rect->AnchoredPosition.y, r.y) << r.path;
        EXPECT_FLOAT_EQ(rect->SizeDelta.y, r.height) << r.path;
        EXPECT_FLOAT_EQ(SettingsGameTest::RectAt(window, std::string(r.path) + "/Title")->AnchoredPosition.y, -5.0f) << r.path;
    }
    // Both anchors sit at a height of 0.25, so a slider does not stretch vertically and its
    // SizeDelta.y is its whole height, 2 units. Across, it still stretches from 0 to 1.
    for (const char* slider : {"Background/Content/Sound/Slider", "Background/Content/Music/Slider"}) {
        auto* rect = SettingsGameTest::RectAt(window, slider);
        EXPECT_EQ(rect->AnchorMin, (engine::Vec2{0.0f, 0.25f})) << slider;
        EXPECT_EQ(rect->AnchorMax, (engine::Vec2{1.0f, 0.25f})) << slider;
        EXPECT_FLOAT_EQ(rect->SizeDelta.y, 2.0f) << slider;
        EXPECT_FLOAT_EQ(window.Owner().FindChild(std::string(slider) + "/Handle")->LocalScale().x, 1.8f) << slider;
        EXPECT_FLOAT_EQ(SettingsGameTest::At<engine::ui::Image>(window, std::string(slider) + "/Background")->RaycastPadding.Left, -10.0f);
    }
    EXPECT_FLOAT_EQ(SettingsGameTest::RectAt(window, "Background/Accept Button")->AnchoredPosition.y, 45.0f);
    EXPECT_FLOAT_EQ(SettingsGameTest::RectAt(window, "Background/Accept Button")->SizeDelta.x, 130.0f) << "100 x 1.3";
    EXPECT_FLOAT_EQ(SettingsGameTest::At<engine::ui::Image>(window, "Background/Accept Button")->RaycastPadding.Top, -10.0f);
}

// With the Exit button gone, the Quit Button is the first close button, and the first one is what
// gets enlarged. The removal therefore has to come before the growth; the other way round, the
// Exit button would take it and the Quit Button would stay at 18.
TEST_F(OptionsWindowTest, TheMenusOptionsLoseTheHandheldRowsAndTheExitButtonAndAreRespacedForFingers)
{
    OptionsWindow* window = Open<OptionsWindow>("options");
    ASSERT_NE(window, nullptr);
    for (const char* path : Removed)
        EXPECT_EQ(window->Owner().FindChild(path), nullptr) << path;
    EXPECT_EQ(window->Owner().FindChild("Background/Exit Button"), nullptr);
    ASSERT_NE(window->Owner().FindChild("Background/Quit Button"), nullptr) << "the window can still be left";
    EXPECT_FLOAT_EQ(RectAt(*window, "Background/Quit Button")->SizeDelta.x, 27.0f) << "the first close button, 18 x 1.5";
    ExpectRespaced(*window);
    auto* apply = At<engine::ui::Button>(*window, "Background/Accept Button");
    EXPECT_FALSE(apply->Interactable()) << "nothing staged";
}

// The Exit button survives here and takes the growth that the Quit Button gets in the menu. At the
// same factor of 1.5, its 150 is a width of 100 enlarged.
TEST_F(OptionsWindowTest, TheGamesOptionsKeepTheExitButtonMovedToFifteen)
{
    game->Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
    // The scene change is asynchronous, so the test waits for the scene's name and for the
    // session's initialisation. Without the ASSERT a failed load would let the window open in the
    // wrong scene.
    ASSERT_TRUE(game->RunUntil([&] { return game->ActiveName() == "Game" && game->Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
    game->Frames(2);
    OptionsWindow* window = Open<OptionsWindow>("options");
    ASSERT_NE(window, nullptr);
    for (const char* path : Removed)
        EXPECT_EQ(window->Owner().FindChild(path), nullptr) << path;
    ASSERT_NE(RectAt(*window, "Background/Exit Button"), nullptr);
    EXPECT_FLOAT_EQ(RectAt(*window, "Background/Exit Button")->AnchoredPosition.y, 15.0f);
    EXPECT_FLOAT_EQ(RectAt(*window, "Background/Exit Button")->SizeDelta.x, 150.0f) << "here it is the first close button";
    ExpectRespaced(*window);
}

// Three openings in a fixed order, since each starts from the language the one before left in
// force: a preview that is abandoned, a preview that is applied, and the wrap at both ends of the
// list.
TEST_F(OptionsWindowTest, TheLanguageRowPreviewsWrapsRoundIsUndoneByLeavingAndKeptByApplying)
{
    OptionsWindow* window = Open<OptionsWindow>("options");
    ASSERT_NE(window, nullptr);
    const std::string row = "Background/Content/Language/";
    auto* apply = At<engine::ui::Button>(*window, "Background/Accept Button");
    ASSERT_EQ(Localization::Language(), "English");
    Press(*window, row + "NextButton");
    EXPECT_EQ(Localization::Language(), "French");
    EXPECT_EQ(Text(*window, row + "Value"), "Français");
    EXPECT_EQ(Text(*window, "Background/Content/Sound/Title"), "Son") << "the whole window follows the preview";
    EXPECT_TRUE(apply->Interactable());
    Press(*window, "Background/Quit Button");
    EXPECT_EQ(Localization::Language(), "English") << "leaving undoes the preview";
    // Gives the closing window time to finish. The pointer in apply is taken once and still used
    // after the next opening, so the test counts on the window object being kept and shown again,
    // not rebuilt.
    game->Frames(30);

    window = Open<OptionsWindow>("options");
    EXPECT_FALSE(apply->Interactable());
    Press(*window, row + "NextButton");
    Press(*window, "Background/Accept Button");
    EXPECT_EQ(Localization::Language(), "French");
    EXPECT_FALSE(apply->Interactable()) << "what is applied is in force";
    Press(*window, "Background/Quit Button");
    EXPECT_EQ(Localization::Language(), "French") << "applied, so leaving keeps it";
    game->Frames(30);

    const std::vector<std::string> all = Localization::Languages();
    window = Open<OptionsWindow>("options");
    // Set directly, which saves stepping through the list. It also requires the row to step from
    // the language in force: a row that remembered a position of its own could land elsewhere.
    Localization::SetLanguage(all.back());
    Press(*window, row + "NextButton");
    EXPECT_EQ(Localization::Language(), all.front()) << "from the last, next wraps to the first";
    Press(*window, row + "PrevButton");
    EXPECT_EQ(Localization::Language(), all.back()) << "from the first, previous wraps to the last";
}

// The slider holds a linear volume and the manager holds decibels: 20 x log10(0.001) = -60. The
// minimum of 0.001 keeps the logarithm finite, so the 0 set here has to be raised to it first.
TEST_F(OptionsWindowTest, ASoundSliderAtItsMinimumSetsMinusSixtyDecibelsAndLeavingSavesIt)
{
    OptionsWindow* window = Open<OptionsWindow>("options");
    ASSERT_NE(window, nullptr);
    auto* sound = At<engine::ui::Slider>(*window, "Background/Content/Sound/Slider");
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->MinValue(), 0.001f);
    sound->SetValue(0.0f);
    ASSERT_TRUE(AdvancedAudioManager::Instance().Decibels().has_value());
    EXPECT_NEAR(AdvancedAudioManager::Instance().Decibels()->at(ChannelType::Sounds), -60.0f, 1e-3f);
    // The manager already has the new level while the stored text does not. Saving waits for the
    // window to close, and the Quit Button is enough for it: unlike the language, a volume needs
    // no Accept.
    EXPECT_EQ(PreferencesGeneric::GetString(AdvancedAudioManager::PreferenceKey).find("-60"), std::string::npos) << "not saved yet";
    Press(*window, "Background/Quit Button");
    // The false argument makes the parser return a discarded value for bad text instead of
    // throwing, so broken preferences fail the ASSERT below.
    const auto stored = nlohmann::json::parse(PreferencesGeneric::GetString(AdvancedAudioManager::PreferenceKey), nullptr, false);
    ASSERT_FALSE(stored.is_discarded());
    EXPECT_NE(stored.dump().find("-60"), std::string::npos) << stored.dump();
}

// Three steps give Hard, Insane and Normal again, so a new profile starts at Normal. The row looks
// up the chosen profile at each press: the same open window does nothing without one and works
// once one is set.
TEST_F(OptionsWindowTest, TheDifficultyRowStepsTheChosenProfileRoundAndIsInertWithoutOne)
{
    OptionsWindow* window = Open<OptionsWindow>("options");
    ASSERT_NE(window, nullptr);
    ProfileEntityContainer& profiles = game->Resolve<ProfileEntityContainer>();
    profiles.ChooseEntity = nullptr;
    Press(*window, "Background/Content/Difficulty/NextButton"); // nothing to change
    profiles.CreateProfile("1", 0);
    profiles.ChooseEntity = profiles.ProfileAt(0);
    const std::string row = "Background/Content/Difficulty/";
    const Difficulty forward[] = {Difficulty::Hard, Difficulty::Insane, Difficulty::Normal};
    for (Difficulty d : forward) {
        Press(*window, row + "NextButton");
        EXPECT_EQ(profiles.ChooseEntity->CurrentDifficulty, d);
    }
    Press(*window, row + "PrevButton");
    EXPECT_EQ(profiles.ChooseEntity->CurrentDifficulty, Difficulty::Insane) << "back from Normal";
    EXPECT_EQ(Text(*window, row + "Value"), "Insane");
    // Takes an index and the number of choices, and wraps instead of clamping: of 3 choices, index
    // 3 becomes 0 and -1 becomes 2, while 1 is in range and stays.
    EXPECT_EQ(OptionsDifficultySwitcher::SwitchClamp(3, 3), 0);
    EXPECT_EQ(OptionsDifficultySwitcher::SwitchClamp(-1, 3), 2);
    EXPECT_EQ(OptionsDifficultySwitcher::SwitchClamp(1, 3), 1);
}

// A copy of the window in a scene of its own keeps every row, so the graphics rows can be tried.
class GraphicsConfirmationTest : public SettingsGameTest {
protected:
    // ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by a
    // null return. Callers have to check the result before using it.
    OptionsWindow* Make()
    {
        const auto* original = engine::assets::AssetRegistry::Main()->Load<engine::templates::Template>("Templates/Windows/Options");
        EXPECT_NE(original, nullptr);
        if (!original)
            return nullptr;
        engine::Scene& scene = game->Scenes().CreateScene("Settings", 9);
        engine::SceneObject& root = engine::templates::Instantiate(*original, scene);
        game->Frames(3);
        return root.GetComponent<OptionsWindow>();
    }
};

// One question left unanswered. Accept opens the popup, which locks both ways out of the window.
// When the time is up, the staged size falls back to the one in force, here 0x0, and Accept turns
// off because nothing differs any more.
TEST_F(GraphicsConfirmationTest, AStagedResolutionAsksFirstCountsDownFromFifteenAndRevertsUnanswered)
{
    OptionsWindow* window = Make();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Owner().FindChild("Background/Content/Resolution"), nullptr) << "outside the menu and the game every row stays";
    const std::string row = "Background/Content/Resolution/";
    auto* switcher = At<OptionsResolutionSwitcher>(*window, "Background/Content/Resolution");
    EXPECT_EQ(switcher->Resolutions.size(), 4u) << "the listed sizes the display offers";
    EXPECT_EQ(switcher->StagedResolution(), PureResolution{}) << "the row starts at 0 x 0";
    Press(*window, row + "NextResolutionButton");
    EXPECT_EQ(switcher->StagedResolution(), (PureResolution{1280, 720}));
    EXPECT_EQ(Text(*window, row + "Value"), "1280x720");
    Press(*window, "Background/Accept Button");
    auto* popup = At<ApplyGraphicsPopup>(*window, "Background/ApplyGraphicsPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_EQ(Text(*window, "Background/ApplyGraphicsPopup/Box/Timer"), "Keep these settings? 15 s");
    EXPECT_FALSE(At<engine::ui::Button>(*window, "Background/Exit Button")->Interactable());
    EXPECT_FALSE(At<engine::ui::Button>(*window, "Background/Quit Button")->Interactable());
    // The counts assume 60 frames a second: 62 frames are just over one second, so the text has
    // dropped from 15 to 14 and not yet to 13.
    game->Frames(62);
    EXPECT_EQ(Text(*window, "Background/ApplyGraphicsPopup/Box/Timer"), "Keep these settings? 14 s");
    // 60 x 16 = 960 frames, more than the whole countdown, so a popup that fails to close ends the
    // test instead of hanging it.
    ASSERT_TRUE(game->RunUntil([&] { return !popup->Owner().ActiveSelf(); }, 60 * 16));
    EXPECT_EQ(switcher->StagedResolution(), PureResolution{}) << "reverted";
    EXPECT_EQ(Text(*window, row + "Value"), "0x0");
    EXPECT_TRUE(At<engine::ui::Button>(*window, "Background/Exit Button")->Interactable());
    EXPECT_FALSE(At<engine::ui::Button>(*window, "Background/Accept Button")->Interactable());
}

// Two other ends to the question. Keep makes 1600x900 the size in force. Then a change to 1280x720
// is cut short by switching the window off, which counts as a refusal: the size returns to
// 1600x900, not to the first 0x0.
TEST_F(GraphicsConfirmationTest, TheFirstAnswerStandsAndAWindowClosedWhileAskingRevertsAndGivesTheButtonsBack)
{
    OptionsWindow* window = Make();
    ASSERT_NE(window, nullptr);
    const std::string row = "Background/Content/Resolution/";
    auto* switcher = At<OptionsResolutionSwitcher>(*window, "Background/Content/Resolution");
    auto* popup = At<ApplyGraphicsPopup>(*window, "Background/ApplyGraphicsPopup");
    Press(*window, row + "NextResolutionButton");
    Press(*window, row + "NextResolutionButton");
    Press(*window, "Background/Accept Button");
    Press(*window, "Background/ApplyGraphicsPopup/Box/Keep");
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    // Runs past the fifteen seconds: a countdown still going after Keep would revert the size in
    // this stretch.
    game->Frames(60 * 16);
    EXPECT_EQ(switcher->StagedResolution(), (PureResolution{1600, 900})) << "kept; the stopped countdown answers nothing";
    EXPECT_EQ(window->OptionsBeforeChanging.Resolution, (PureResolution{1600, 900}));

    Press(*window, row + "PrevResolutionButton");
    Press(*window, "Background/Accept Button");
    ASSERT_TRUE(popup->Owner().ActiveSelf());
    // Closes the window from outside, as its own buttons are locked while the popup asks. If the
    // lock outlived the question, the window could not be left when shown again.
    window->Owner().SetActive(false);
    EXPECT_FALSE(window->IsApplying()) << "the apply ended";
    EXPECT_TRUE(At<engine::ui::Button>(*window, "Background/Exit Button")->Interactable());
    EXPECT_TRUE(At<engine::ui::Button>(*window, "Background/Quit Button")->Interactable());
    EXPECT_EQ(switcher->StagedResolution(), (PureResolution{1600, 900}));
}

TEST(PureResolutionTest, TextFormsRatiosAndFitting)
{
    EXPECT_EQ(PureResolution(1280, 720).ToString(), "1280x720");
    // A text that cannot be read gives the empty 0x0 rather than half a size: "1920x" is refused
    // although its first number is good. What follows a complete pair is dropped, so "12x34x56" is
    // 12x34.
    struct Case {
        const char* text;
        PureResolution want;
    } cases[] = {{"1920x1080", {1920, 1080}}, {"1920", {}}, {"axb", {}}, {"1920x", {}}, {"12x34x56", {12, 34}}, {"", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(PureResolution::FromString(c.text), c.want) << c.text;
    EXPECT_TRUE(PureResolution(1920, 1080).IsFitRatio(PureResolution::DefaultAspectRatio));
    EXPECT_FALSE(PureResolution(2400, 1080).IsFitRatio(PureResolution::DefaultAspectRatio));
    // Fit cuts the side that is too long for 16:9. 2400x1080 keeps its height, and 1080 x 16 / 9 =
    // 1920. 1080x2400 keeps its width, and 1080 x 9 / 16 = 607.5 loses its half.
    EXPECT_EQ(PureResolutionExtensions::Fit({2400, 1080}, false), (PureResolution{1920, 1080}));
    EXPECT_EQ(PureResolutionExtensions::Fit({1080, 2400}, false), (PureResolution{1080, 607}));
    EXPECT_EQ(PureResolutionExtensions::Fit({1920, 1080}, false), (PureResolution{1920, 1080}));
    EXPECT_EQ(ApplyGraphicsPopup::SetSecondsInText(15, nullptr), "");
    const std::string seconds = "# s";
    EXPECT_EQ(ApplyGraphicsPopup::SetSecondsInText(15, &seconds), "15 s");
}

} // namespace
} // namespace durnhold::settingstest
