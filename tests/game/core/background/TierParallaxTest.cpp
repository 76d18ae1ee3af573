/*
 * Follows a weather from TierParallax down to the objects below its panel. Parts answer by taking
 * the sprite and colour of a matching variant, effects by firing a trigger on the animator beside
 * them, and OnChangeWeather reports what the tier applied. The tier needs its Panel and at least
 * one entry in Weathers beforehand; with an empty list it reports Day and touches nothing.
 */
#include "game/core/background/TierParallax.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/background/RainFx.h"
#include "game/core/background/TierParallaxFx.h"
#include "game/core/background/TierParallaxPart.h"

namespace durnhold {
namespace {

class TierParallaxTest : public ::testing::Test {
protected:
    // Builds a part that starts with the day sprite. It has two Night variants on purpose, the
    // second with the day sprite, so choosing the wrong one is visible. The Rain variant has no
    // sprite and can only change the colour.
    TierParallaxPart& Part(engine::SceneObject& parent)
    {
        engine::SceneObject& o = scene.CreateObject("Part", &parent);
        o.AddComponent<engine::SpriteRenderer>(&day);
        auto& part = o.AddComponent<TierParallaxPart>();
        part.Variants = {{WeatherType::Night, &night, {0.2f, 0.2f, 0.5f, 1.0f}}, {WeatherType::Night, &day, {1, 0, 0, 1}},
                         {WeatherType::Rain, nullptr, {0.5f, 0.5f, 0.5f, 1.0f}}};
        return part;
    }
    const engine::Sprite* SpriteOf(TierParallaxPart& p) { return p.Owner().GetComponent<engine::SpriteRenderer>()->GetSprite(); }

    engine::Scene scene{"Game", 3};
    // Both sprites are left at their defaults and are told apart by address alone.
    engine::Sprite day, night;
    engine::SceneObject& root = scene.CreateObject("Tier");
    engine::SceneObject& panel = scene.CreateObject("Panel", &root);
    TierParallax& tier = root.AddComponent<TierParallax>();
};

TEST_F(TierParallaxTest, AWeatherReachesThePanelsChildrenAndTheirChildrenOnly)
{
    TierParallaxPart& child = Part(panel);
    TierParallaxPart& grandchild = Part(child.Owner());
    // Three levels below the panel, one more than a change reaches.
    TierParallaxPart& tooDeep = Part(grandchild.Owner());
    tier.Panel = &panel;
    tier.Weathers = {WeatherType::Day, WeatherType::Night};
    std::vector<WeatherType> raised;
    tier.OnChangeWeather.Add([&](WeatherType w) { raised.push_back(w); });

    EXPECT_EQ(tier.Change(WeatherType::Night), WeatherType::Night);
    EXPECT_EQ(SpriteOf(child), &night) << "the first matching variant wins";
    EXPECT_EQ(SpriteOf(grandchild), &night);
    EXPECT_EQ(SpriteOf(tooDeep), &day);
    EXPECT_EQ(tier.CurrentWeather(), WeatherType::Night);

    // Not listed, still applied by Change; a variant without a picture only recolours.
    EXPECT_EQ(tier.Change(WeatherType::Rain), WeatherType::Rain);
    // The night sprite stays from the change before, while the red channel goes from the 0.2 of
    // Night to the 0.5 of Rain.
    EXPECT_EQ(SpriteOf(child), &night);
    EXPECT_FLOAT_EQ(child.Owner().GetComponent<engine::SpriteRenderer>()->GetColor().r, 0.5f);
    EXPECT_EQ(child.Weather(), WeatherType::Rain);
    // No variant for Snow: the part keeps its look and its weather.
    tier.Change(WeatherType::Snow);
    EXPECT_EQ(child.Weather(), WeatherType::Rain);
    // Snow is reported although the part had no variant for it: the event follows what the tier
    // applied, not what the parts accepted.
    EXPECT_EQ(raised, (std::vector<WeatherType>{WeatherType::Night, WeatherType::Rain, WeatherType::Snow}));

    // TryChange replaces an unlisted weather by a listed one.
    for (int i = 0; i < 20; ++i) {
        const WeatherType w = tier.TryChange(WeatherType::Dawn);
        // Either listed weather is a valid replacement, so the test repeats the call and asks only
        // for membership, not for a certain result.
        EXPECT_TRUE(w == WeatherType::Day || w == WeatherType::Night);
    }
    EXPECT_EQ(tier.TryChange(WeatherType::Night), WeatherType::Night);
}

TEST_F(TierParallaxTest, ATierWithoutWeathersKeepsItsDefaultLookAndReportsDay)
{
    TierParallaxPart& child = Part(panel);
    tier.Panel = &panel;
    int raised = 0;
    tier.OnChangeWeather.Add([&](WeatherType) { ++raised; });
    EXPECT_EQ(tier.Change(), WeatherType::Day);
    EXPECT_EQ(tier.Change(WeatherType::Night), WeatherType::Day);
    EXPECT_EQ(tier.TryChange(WeatherType::Night), WeatherType::Day);
    // The part does have a Night variant, so keeping the day sprite shows that the request never
    // got to it.
    EXPECT_EQ(SpriteOf(child), &day);
    EXPECT_EQ(raised, 0);
}

TEST_F(TierParallaxTest, EffectsFireTheTriggerOfTheirWeatherOrStopAndRainSetsItsParameterTwice)
{
    engine::AnimatorController controller;
    for (const char* name : {"Day", "Night", "Rain", "Snow", "Dawn", "OnStop"})
        controller.Parameters.push_back({name, engine::AnimatorParameterType::Trigger, 0});
    controller.Parameters.push_back({"Delay", engine::AnimatorParameterType::Float, 0});
    // Placed directly under the panel, where a change of the tier reaches it.
    engine::SceneObject& fxObject = scene.CreateObject("Rain", &panel);
    auto& animator = fxObject.AddComponent<engine::Animator>(&controller);
    auto& fx = fxObject.AddComponent<TierParallaxFx>();
    fx.Variants = {WeatherType::Rain};
    tier.Panel = &panel;
    tier.Weathers = {WeatherType::Rain};
    tier.Change(WeatherType::Rain);
    // A fired trigger reads as true until the animator consumes it, and no update has run since
    // the change.
    EXPECT_TRUE(animator.GetBool("Rain"));
    EXPECT_EQ(fx.Weather(), WeatherType::Rain);
    tier.Change(WeatherType::Day);
    // The effect lists only Rain, so Day fires the stop trigger instead of one with its own name.
    EXPECT_TRUE(animator.GetBool("OnStop"));
    EXPECT_FALSE(animator.GetBool("Day"));

    auto& rain = fxObject.AddComponent<RainFx>(); // enabled at once: sets the parameter
    rain.AnimationKey = "Delay";
    rain.AnimationDelay = 2.0f;
    // Adding the component enabled it before its key and value were set. Switching it off and on
    // runs the enabling step again with both in place.
    rain.SetEnabled(false);
    rain.SetEnabled(true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Delay"), 2.0f);
    // Overwrites the first write, so that the 2 found after the wait must come from a second one.
    animator.SetFloat("Delay", 0.0f);
    EXPECT_TRUE(rain.IsWaiting());
    // At most 70 frames of 1/60 s, about 1.17 s, so a wait that never ends fails instead of
    // hanging. AnimationDelay is the value written to the animator and not the length of this
    // wait, which is over before 2 s.
    for (int i = 0; i < 70 && rain.IsWaiting(); ++i) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        scene.Update();
    }
    EXPECT_FALSE(rain.IsWaiting());
    EXPECT_FLOAT_EQ(animator.GetFloat("Delay"), 2.0f);
}

} // namespace
} // namespace durnhold
