// The language screen in the game's menu, and the handheld-layout scaling of labels and rectangles.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/settings/LanguageButton.h"
#include "game/screens/settings/LanguageSelectScreen.h"
#include "game/screens/settings/SteamDeckFontSize.h"
#include "game/screens/settings/SteamDeckRect.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/game/screens/SettingsGame.h"

namespace durnhold::settingstest {
namespace {

using LanguageScreenTest = SettingsGameTest;

// Checks the language screen by calling its buttons' select, hover and press handlers directly and
// reading the current language after each. A separate fixture shows that a screen skipped before
// its first activation stays empty. The scaling tests build inactive objects, set the handheld
// flag and the chosen profile, then activate them and read font sizes and widths. Two inputs drive
// the scaling: the flag as it stands when an element is enabled, and the profile's change notice
// while it is subscribed.
LanguageButton* ButtonFor(LanguageSelectScreen& screen, const std::string& language)
{
    for (const auto& b : screen.Buttons())
        if (b && b->Language == language)
            return b.Get();
    return nullptr;
}

TEST_F(LanguageScreenTest, OneButtonPerLanguageHoverPreviewsAndAClickEndsTheChoiceOnce)
{
    auto* screen = Open<LanguageSelectScreen>("languageSelect");
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> languages = Localization::Languages();
    ASSERT_EQ(screen->Buttons().size(), languages.size());
    // Buttons and languages are compared index by index, which holds only because the sizes were
    // asserted equal just before.
    for (size_t i = 0; i < languages.size(); ++i) {
        LanguageButton* b = screen->Buttons()[i].Get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Language, languages[i]) << "in the localization's order";
        EXPECT_EQ(b->Localized()->Id, "UI/Language_" + languages[i]);
    }
    EXPECT_EQ(ButtonFor(*screen, "French")->Localized()->LocalizeTarget()->Text(), "Français");
    int finished = 0;
    // The counter is hooked up before any button is used, so a hover or selection that wrongly
    // ended the choice would show in the count of 1 below.
    screen->OnFinished.Add([&] { ++finished; });
    EXPECT_EQ(Localization::Language(), "English") << "opening previews nothing";
    ButtonFor(*screen, "German")->OnSelect();
    EXPECT_EQ(Localization::Language(), "German") << "a selection previews as the pointer does";
    const engine::ui::PointerEventData pointer;
    ButtonFor(*screen, "French")->OnPointerEnter(pointer);
    EXPECT_EQ(Localization::Language(), "French");
    ButtonFor(*screen, "Russian")->OnPointerEnter(pointer);
    ButtonFor(*screen, "Russian")->Button()->Press();
    EXPECT_EQ(Localization::Language(), "Russian");
    EXPECT_EQ(finished, 1);
    // No frame has run since the choice, so the screen is still there to receive this hover and
    // press. It must ignore them because a choice was made, not because it has closed: the
    // language stays Russian and the count stays 1.
    ButtonFor(*screen, "French")->OnPointerEnter(pointer);
    ButtonFor(*screen, "French")->Button()->Press();
    EXPECT_EQ(Localization::Language(), "Russian") << "after the choice nothing previews";
    EXPECT_EQ(finished, 1);
    game->Frames(30);
    EXPECT_FALSE(screen->Owner().ActiveInHierarchy()) << "the choice closes the screen";
}

using SkippedScreenTest = screenstest::ScreensTest;

TEST_F(SkippedScreenTest, ASkippedScreenBuildsNothing)
{
    engine::SceneObject& o = Object("Language");
    o.SetActive(false);
    auto& screen = o.AddComponent<LanguageSelectScreen>();
    // Skip comes while the object is still inactive, so it is known before the screen first starts
    // and could build its buttons.
    screen.Skip();
    o.SetActive(true);
    Frames(2);
    EXPECT_TRUE(screen.IsClosed);
    EXPECT_TRUE(screen.Buttons().empty());
}

class HandheldScalingTest : public SettingsGameTest {
protected:
    void SetUp() override
    {
        SettingsGameTest::SetUp();
        Profiles().CreateProfile("1", 0);
        Profiles().ChooseEntity = Profiles().ProfileAt(0);
        // The flag is set through the class and not through a profile, so it outlives a test; each
        // test starts with it off.
        ProfileEntity::SetIsSteamDeck(false);
    }
    ProfileEntityContainer& Profiles() { return game->Resolve<ProfileEntityContainer>(); }
    ProfileEntity& Profile() { return *Profiles().ChooseEntity; }
    // The object is returned inactive with its profiles injected, so a test can still change the
    // flag, clear the chosen profile or add a second component before the first enabling.
    template <class T>
    T& Make(float fontSize, bool gameElement)
    {
        engine::SceneObject& o = game->Scenes().Active()->CreateObject("Scaled");
        o.SetActive(false);
        o.AddComponent<engine::ui::RectTransform>().SizeDelta = {100, 40};
        o.AddComponent<engine::ui::Label>().FontSize = fontSize;
        T& scaling = o.AddComponent<T>();
        scaling.IsSessionGameElement = gameElement;
        scaling.Inject(&Profiles());
        return scaling;
    }
    static float Size(engine::Component& c) { return c.Owner().GetComponent<engine::ui::Label>()->FontSize; }
};

TEST_F(HandheldScalingTest, AGameLabelFollowsTheFlagFromItsFirstFrameAndGoesBackToItsOwnSize)
{
    // The flag is on before the label is first activated, so 20 becomes 30 (20 x 1.5) with no
    // change notice. Switching off must then give 20 although the label never appeared at that
    // size.
    ProfileEntity::SetIsSteamDeck(true);
    auto& rich = Make<SteamDeckFontSize>(20, true);
    rich.Owner().SetActive(true);
    game->Frames(1);
    EXPECT_FLOAT_EQ(Size(rich), 30.0f);
    Profile().ChangeSteamDeckData(false);
    EXPECT_FLOAT_EQ(Size(rich), 20.0f);
    // The second call must not scale the enlarged size again, which would give 45.
    Profile().ChangeSteamDeckData(true);
    Profile().ChangeSteamDeckData(true);
    EXPECT_FLOAT_EQ(Size(rich), 30.0f) << "a second switch-on changes nothing";

    ProfileEntity::SetIsSteamDeck(false);
    auto& classic = Make<SteamDeckTextFontSize>(15, true);
    classic.Owner().SetActive(true);
    game->Frames(1);
    EXPECT_FLOAT_EQ(Size(classic), 15.0f);
    Profile().ChangeSteamDeckData(true);
    // 15 x 1.5 is 22.5, cut to 22. Dividing 22 by 1.5 would not lead back to 15, so the own size
    // has to be remembered for the way back.
    EXPECT_FLOAT_EQ(Size(classic), 22.0f) << "whole sizes";
    Profile().ChangeSteamDeckData(false);
    EXPECT_FLOAT_EQ(Size(classic), 15.0f);
}

TEST_F(HandheldScalingTest, AMenuElementIsEnlargedOnceWhateverItsEnablingsAndARectangleEnabledOffStaysOff)
{
    ProfileEntity::SetIsSteamDeck(true);
    auto& label = Make<SteamDeckFontSize>(20, false);
    auto& rect = label.Owner().AddComponent<SteamDeckRect>();
    rect.IsSessionGameElement = false;
    rect.Inject(&Profiles());
    // With the activation after the loop this makes five enablings. Scaling at each would take the
    // label from 20 to about 152, so the expected 30 and 150 show that the enlargement is applied
    // once.
    for (int i = 0; i < 4; ++i) {
        label.Owner().SetActive(true);
        game->Frames(1);
        label.Owner().SetActive(false);
    }
    label.Owner().SetActive(true);
    EXPECT_FLOAT_EQ(Size(label), 30.0f);
    EXPECT_FLOAT_EQ(label.Owner().GetComponent<engine::ui::RectTransform>()->SizeDelta.x, 150.0f);

    // The same pair is now enabled with the flag off and gets the change notice afterwards. The
    // label reacts to the notice, while the rectangle goes by the flag at its enabling and keeps
    // its width of 100.
    ProfileEntity::SetIsSteamDeck(false);
    auto& off = Make<SteamDeckFontSize>(20, false);
    auto& offRect = off.Owner().AddComponent<SteamDeckRect>();
    offRect.IsSessionGameElement = false;
    offRect.Inject(&Profiles());
    off.Owner().SetActive(true);
    Profile().ChangeSteamDeckData(true);
    EXPECT_FLOAT_EQ(Size(off), 30.0f) << "a menu label follows while enabled";
    EXPECT_FLOAT_EQ(off.Owner().GetComponent<engine::ui::RectTransform>()->SizeDelta.x, 100.0f) << "the rectangle was enabled with the flag off";
}

TEST_F(HandheldScalingTest, WithoutAChosenProfileAMenuElementWaitsForItsNextEnabling)
{
    ProfileEntity::SetIsSteamDeck(true);
    // Without a chosen profile there is nothing to subscribe to, and the label stays at 20 even
    // though the flag is on.
    Profiles().ChooseEntity = nullptr;
    auto& label = Make<SteamDeckFontSize>(20, false);
    label.Owner().SetActive(true);
    EXPECT_FALSE(label.IsSubscribed());
    EXPECT_FLOAT_EQ(Size(label), 20.0f);
    label.Owner().SetActive(false);
    // Choosing a profile does not reach the label by itself. It is disabled first and enabled
    // after the choice, and that enabling both subscribes and scales it, with no frame run in
    // between.
    Profiles().ChooseEntity = Profiles().ProfileAt(0);
    label.Owner().SetActive(true);
    EXPECT_TRUE(label.IsSubscribed());
    EXPECT_FLOAT_EQ(Size(label), 30.0f);
}

} // namespace
} // namespace durnhold::settingstest
