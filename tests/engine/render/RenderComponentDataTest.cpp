// Drawing components made from a template take their fields from the data, with the same checks as code.
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssetTypes.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateAssetTypes.h"
#include "tests/support/TempDir.h"

namespace {

// Loads a template from JSON, places a copy in a scene and reads the components back. Some values
// are out of range on purpose, to show that data goes through the same checks as the setters.
TEST(RenderComponentData, TemplatesSetSpritesCamerasAndParticlesWithTheirChecks)
{
    // The directory is declared before the registry that reads from it, so it is still there for
    // as long as the registry lives.
    testsupport::TempDir dir;
    dir.Write("Sprites/Dot.json", R"({"$type": "Sprite", "PixelSize": [16, 16], "PixelsPerUnit": 16})");
    dir.Write("Templates/Shot.json", R"({"$type": "Template", "Name": "Shot", "Components": [
        {"$type": "Camera", "OrthographicSize": -3, "IsMain": false, "Depth": 2},
        {"$type": "SpriteRenderer", "Sprite": "Sprites/Dot", "SortingLayer": "Units", "SortingOrder": 4,
         "DrawMode": "Sliced", "Size": [3, 1], "Color": "#ff000080"},
        {"$type": "ParticleSystem", "SortingLayer": "Effects", "MaxParticles": 1000000, "Duration": -1}]})");
    engine::assets::AssetRegistry assets(dir.Path());
    // Both registrations come before the first Load: the template and the sprite it names are
    // found by their "$type", which the registry has to know by then.
    engine::templates::RegisterTemplateAssetTypes(assets);
    engine::RegisterRenderAssetTypes(assets);
    // The template gives layers by name while the components hold ids, so the names must be set
    // before it is loaded and placed.
    engine::SortingLayers::Set({"Default", "Units", "Effects"});
    // Capturing starts before the load, so the count at the end covers reading the files as well
    // as making the copy.
    engine::ScopedCapture log;

    const auto* shot = assets.Load<engine::templates::Template>("Templates/Shot");
    ASSERT_NE(shot, nullptr);
    engine::Scene scene("Test", 0);
    engine::SceneObject& copy = engine::templates::Instantiate(*shot, scene, {0.0f, 0.0f}, 0.0f);

    const auto* camera = copy.GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The -3 is refused and the camera keeps the 5 it starts with.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f) << "a size of 0 or less from data is refused like one from code";
    EXPECT_EQ(camera->Depth, 2);

    const auto* sprite = copy.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // Comparing pointers shows that the component and a direct Load share one sprite rather than
    // two equal ones.
    EXPECT_EQ(sprite->GetSprite(), assets.Load<engine::Sprite>("Sprites/Dot"));
    EXPECT_EQ(sprite->SortingLayer(), engine::SortingLayers::IdOf("Units"));
    EXPECT_EQ(sprite->SortingOrder(), 4);
    EXPECT_EQ(sprite->DrawMode(), engine::SpriteDrawMode::Sliced);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(sprite->GetColor().a, 128.0f / 255.0f, 1e-6f);

    const auto* particles = copy.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->SortingLayer(), engine::SortingLayers::IdOf("Effects"));
    EXPECT_LT(particles->Settings().MaxParticles, 1000000) << "the pool is capped as for settings set in code";
    // A negative duration becomes 0 instead of being kept or replaced by a default length.
    EXPECT_FLOAT_EQ(particles->Duration(), 0.0f);
    // Values out of range are put right without being logged as errors.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

// Follows a controller from its JSON file through a template to a running animator, and makes it
// change state to show that the names in the data were connected.
TEST(RenderComponentData, AnAnimatorFromATemplateRunsTheControllerItNames)
{
    testsupport::TempDir dir;
    // The condition gives a parameter but no mode and no threshold, so the defaults must be enough
    // to make a trigger work. Idle has no transitions of its own, which leaves the any-state one
    // as the way to Hit.
    dir.Write("Animations/Walker.json", R"({"$type": "AnimatorController",
        "Parameters": [{"Name": "Speed", "Type": "Float", "Default": 2}, {"Name": "OnHit", "Type": "Trigger"}],
        "States": [{"Name": "Idle"}, {"Name": "Hit", "Tag": "Hit"}],
        "AnyStateTransitions": [{"To": "Hit", "Conditions": [{"Parameter": "OnHit"}]}]})");
    dir.Write("Templates/Walker.json", R"({"$type": "Template", "Name": "Walker", "Components": [
        {"$type": "Animator", "Controller": "Animations/Walker", "UpdateMode": "UnscaledTime", "Speed": 0.5}]})");
    engine::assets::AssetRegistry assets(dir.Path());
    engine::templates::RegisterTemplateAssetTypes(assets);
    engine::RegisterRenderAssetTypes(assets);
    engine::ScopedCapture log;

    const auto* walker = assets.Load<engine::templates::Template>("Templates/Walker");
    ASSERT_NE(walker, nullptr);
    engine::Scene scene("Test", 0);
    auto* animator = engine::templates::Instantiate(*walker, scene, {0.0f, 0.0f}, 0.0f).GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The template names the controller by its path, and the animator must end up with the very
    // asset that the registry hands out for that path.
    EXPECT_EQ(animator->Controller(), assets.Load<engine::AnimatorController>("Animations/Walker"));
    EXPECT_EQ(animator->UpdateMode, engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(animator->Speed, 0.5f);
    // This is the parameter called "Speed", with its default of 2; the 0.5 checked before it is
    // the animator's own playing speed.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f) << "the parameters start at their defaults";
    // The trigger is set after this, so the change to Hit is seen from a state already entered.
    animator->Advance(0.1f); // enters the default state
    animator->SetTrigger("OnHit");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsTag("Hit")) << "its transitions are resolved";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    // A transition with an unknown state or parameter would be reported, so silence here means
    // that the names were found.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 0u);
}

} // namespace
