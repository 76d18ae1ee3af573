// The HUD bars: the day bar's relic growth and night pulse, the hull and shield bars' growth with their
// maximum (a repeated maximum grows nothing), and the talent service's callbacks.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/data/IRelicBonusSource.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/screens/hud/DayUI.h"
#include "game/screens/hud/HubHealthUI.h"
#include "game/screens/hud/ShieldHealthUI.h"
#include "game/screens/talents/TalentInjectUI.h"
#include "game/units/health/HealthEntity.h"
#include "engine/log/Log.h"
#include "tests/game/screens/ScreensFixture.h"

namespace durnhold::screenstest {
namespace {

// Sets up small bar hierarchies by hand, feeds them clocks and health entities, and reads back
// rectangle heights, slider values and image colours. The bar tests share one order: build the bar
// inactive, add the component, give it its sources and child paths, then activate it. Changes come
// in through the clock's events or through SetHealth, with frames run where the component needs
// time to pass. FixedBonus stands in for a relic by returning one number for whatever tag is
// asked. The last test needs no scene and checks the talent service by the order of names its
// callbacks record.
class FixedBonus final : public IRelicBonusSource {
public:
    explicit FixedBonus(float value) : m_Value(value) {}
    float GetValue(const TalentParameterTag*) const override { return m_Value; }

private:
    float m_Value;
};

// A bar: background and fill rectangles and a slider, under one object.
struct Bar {
    engine::SceneObject* root = nullptr;
    engine::ui::RectTransform* background = nullptr;
    engine::ui::RectTransform* fill = nullptr;
    engine::ui::Slider* slider = nullptr;
};

class HudBarsTest : public ScreensTest {
protected:
    // The two numbers are heights, and the width stays at 100. The root is switched off before
    // anything is added, so a component the test adds later does not start until its paths are
    // set. The child names matter because the components find their parts by these paths.
    Bar MakeBar(float background, float fill)
    {
        Bar bar;
        bar.root = &Object("Bar");
        bar.root->SetActive(false);
        bar.background = &Rect("Background", background, bar.root);
        bar.fill = &Rect("Fill", fill, bar.root);
        bar.slider = &Object("Slider", bar.root).AddComponent<engine::ui::Slider>();
        return bar;
    }
};

TEST_F(HudBarsTest, TheDayBarGrowsOnceByTheRelicTimeBonus)
{
    // With a bonus of 60 on a day of 300, both heights gain the same 20 (400 to 420, 380 to 400),
    // so the fill keeps its distance of 20 from the background.
    struct Case {
        float day, bonus, background, fill, grownBackground, grownFill;
    } cases[] = {
        {300.0f, 60.0f, 400.0f, 380.0f, 420.0f, 400.0f},
        {300.0f, 0.0f, 400.0f, 380.0f, 400.0f, 380.0f},
        {0.0f, 60.0f, 400.0f, 380.0f, 400.0f, 380.0f}, // a day of no length grows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        FixedBonus bonus(c.bonus);
        TimeSettings settings;
        settings.TimeDayInSeconds = c.day;
        settings.AdditiveRelics = {&bonus};
        TimeEntity clock(settings, nullptr);
        // The bonus is worked into the clock before the bar is activated, because the bar reads it
        // at its start and not again.
        clock.RefreshAdditiveTime();
        Bar bar = MakeBar(c.background, c.fill);
        auto& day = bar.root->AddComponent<DayUI>();
        day.Inject(nullptr, &clock);
        day.BackgroundFilling.Path = "Background";
        day.ProgressFilling.Path = "Fill";
        day.ProgressSlider.Path = "Slider";
        bar.root->SetActive(true);
        Frame();
        EXPECT_FLOAT_EQ(bar.background->SizeDelta.y, c.grownBackground);
        EXPECT_FLOAT_EQ(bar.fill->SizeDelta.y, c.grownFill);
        EXPECT_FLOAT_EQ(bar.background->SizeDelta.x, 100.0f) << "widths stay";
        Frames(3);
        EXPECT_FLOAT_EQ(bar.background->SizeDelta.y, c.grownBackground) << "only once, at start";
        // The component holds the address of a clock that is local to this pass, so the bar is
        // destroyed, and a frame run, before the clock goes out of scope.
        scene->Destroy(*bar.root);
        Frame();
    }
}

// The clock's events are raised by hand, so the clock itself does not have to advance; frames are
// run just to move the colour.
TEST_F(HudBarsTest, TheNightPulsesTheImagesUntilTheNextDayMakesThemWhite)
{
    TimeSettings settings;
    settings.TimeDayInSeconds = 300.0f;
    TimeEntity clock(settings, nullptr);
    Bar bar = MakeBar(400.0f, 380.0f);
    auto& image = Object("Glow", bar.root).AddComponent<engine::ui::Image>();
    auto& day = bar.root->AddComponent<DayUI>();
    day.Inject(nullptr, &clock);
    day.ProgressSlider.Path = "Slider";
    day.WaveEffectImage = {"Glow"};
    // Red against a white image leaves the red channel at 1 while green falls from 1 to 0, so
    // green alone tells how far the pulse has come.
    day.WaveEffectColor = {1.0f, 0.0f, 0.0f, 1.0f};
    day.WaveEffectSpeed = 1.0f;
    bar.root->SetActive(true);
    Frame();
    clock.OnDayTick.Raise(0.25f);
    EXPECT_FLOAT_EQ(bar.slider->Value(), 0.25f);

    clock.OnDayEnded.Raise(0);
    EXPECT_TRUE(day.IsWaveEffectRunning());
    // 25 frames of 0.02 s make 0.5 s, so the three readings fall at 0.5, 1.0 and 1.5 s. The
    // tolerance of 0.03 leaves room for one frame's step of 0.02.
    Frames(25, 0.02f); // half a second towards the effect colour
    EXPECT_NEAR(image.color.g, 0.5f, 0.03f);
    Frames(25, 0.02f);
    EXPECT_NEAR(image.color.g, 0.0f, 0.03f) << "one way per second at speed 1";
    Frames(25, 0.02f);
    EXPECT_NEAR(image.color.g, 0.5f, 0.03f) << "and back";

    // No frame runs between this and the checks, so the pulse must stop and the white return
    // inside the event itself.
    clock.OnDayStarted.Raise();
    EXPECT_FALSE(day.IsWaveEffectRunning());
    EXPECT_FLOAT_EQ(image.color.g, 1.0f);
    EXPECT_FLOAT_EQ(image.color.b, 1.0f);
}

TEST_F(HudBarsTest, TheHullBarGrowsAgainstItsBindingMaximumAndNotTwiceForOne)
{
    HealthEntity hull(100.0f, 50.0f);
    Bar bar = MakeBar(200.0f, 180.0f);
    auto& ui = bar.root->AddComponent<HubHealthUI>();
    ui.BackGroundFilling.Path = "Background";
    ui.FillingProgressImage.Path = "Fill";
    ui.ProgressSlider.Path = "Slider";
    bar.root->SetActive(true);
    ui.Bind(hull);
    ui.Bind(hull); // twice: one subscription of each
    EXPECT_FLOAT_EQ(bar.slider->Value(), 0.5f);

    // The factor is the new maximum over the one at binding: 120 gives 1.2 (120 / 100), not 120 /
    // 110. The height it multiplies is the one already grown, hence 255 and not 200. The last step
    // is still 5 % above the binding maximum but below the 120 already reached, so it adds
    // nothing.
    struct Step {
        float max, background;
    } steps[] = {
        {100.5f, 200.0f}, // below 1 %: nothing
        {110.0f, 255.0f}, // 200 + 0.25 x 1.1 x 200
        {110.0f, 255.0f}, // the same maximum again: nothing
        {120.0f, 331.5f}, // 255 + 0.25 x 1.2 x 255
        {105.0f, 331.5f}, // a fall: nothing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.max);
        hull.SetHealth(s.max, 50.0f);
        EXPECT_FLOAT_EQ(bar.background->SizeDelta.y, s.background);
        // The fill takes the background's gain in units, not its own share: at 110 it goes from
        // 180 to 235, whereas a quarter of 1.1 x 180 would give 229.5 and widen the margin to
        // 25.5.
        EXPECT_FLOAT_EQ(bar.background->SizeDelta.y - bar.fill->SizeDelta.y, 20.0f) << "the margin stays";
        EXPECT_FLOAT_EQ(bar.slider->Value(), 50.0f / s.max);
    }

    // A maximum of 0 at binding leaves nothing to divide by, so a later rise to 50 must leave the
    // height reached above unchanged.
    HealthEntity empty(0.0f, 0.0f);
    ui.Bind(empty);
    empty.SetHealth(50.0f, 10.0f);
    EXPECT_FLOAT_EQ(bar.background->SizeDelta.y, 331.5f) << "bound at a maximum of 0, nothing grows";
}

TEST_F(HudBarsTest, TheShieldBarGrowsForEachLargerMaximumAboveTwenty)
{
    HealthEntity shield(20.0f, 20.0f);
    Bar bar = MakeBar(100.0f, 90.0f);
    auto& ui = bar.root->AddComponent<ShieldHealthUI>();
    ui.BackgroundFilling.Path = "Background";
    ui.ProgressFilling.Path = "Fill";
    ui.ProgressSlider.Path = "Slider";
    bar.root->SetActive(true);
    ui.Watch(shield);

    // Here the factor is the maximum over 20: 60 gives 3, not 60 / 40. The 225 that must not
    // appear is what a second growth at 40 would make, 150 + 0.25 x 2 x 150.
    struct Step {
        float max, background;
    } steps[] = {
        {20.0f, 100.0f},  // the default maximum: nothing
        {40.0f, 150.0f},  // 100 + 0.25 x 2 x 100
        {40.0f, 150.0f},  // the same maximum again: nothing (not 225)
        {60.0f, 262.5f},  // 150 + 0.25 x 3 x 150
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.max);
        // Health is set to half of each maximum, so the slider must read 0.5 at every step,
        // whether or not the bar grew.
        shield.SetHealth(s.max, s.max / 2.0f);
        EXPECT_FLOAT_EQ(bar.background->SizeDelta.y, s.background);
        EXPECT_FLOAT_EQ(bar.background->SizeDelta.y - bar.fill->SizeDelta.y, 10.0f);
        EXPECT_FLOAT_EQ(bar.slider->Value(), 0.5f);
    }
}

TEST(TalentInjectUITest, CallbacksRunInRegistrationOrderForTheirTalentOnly)
{
    // The capture has to exist before the null registration, since it counts the message that call
    // logs.
    engine::ScopedCapture capture;
    TalentInjectUI service;
    // Both descriptions are default-built and hold the same content, so the service can tell them
    // apart by address alone.
    TalentDescription a, b;
    std::vector<std::string> calls;
    service.Register(&a, [&](TalentDescription&) { calls.push_back("a1"); });
    service.Register(&b, [&](TalentDescription&) { calls.push_back("b"); });
    service.Register(&a, [&](TalentDescription&) { calls.push_back("a2"); });
    service.Register(nullptr, [&](TalentDescription&) { calls.push_back("none"); });
    EXPECT_EQ(capture->Count("TalentInjectUI - description is null. Skip registering"), 1u);
    // The first registration sets a talent's place: a is listed once although it has two
    // callbacks, and the null one leaves no entry.
    EXPECT_EQ(service.Talents(), (std::vector<TalentDescription*>{&a, &b}));
    service.SetTalent(a);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));
}

} // namespace
} // namespace durnhold::screenstest
