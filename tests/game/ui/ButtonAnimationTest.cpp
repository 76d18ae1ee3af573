// Pointer feedback of buttons: the resting scale is 1 whatever the authored scale, 0.9 while held; the selected
// look comes and goes with the pointer and is reset when the button is disabled.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/animation/ButtonColorAnimationBehaviour.h"

namespace durnhold {
namespace {

const engine::Color Red{1, 0, 0, 1}, Grey{0.5f, 0.5f, 0.5f, 1}, Gold{1, 0.8f, 0, 1}, White{1, 1, 1, 1};

// One button in a scene of its own, already started. Its tests call the pointer handlers directly,
// with no input system or layout involved.
struct Button {
    explicit Button(bool withText)
    {
        o.SetLocalScale({2.0f, 2.0f}); // as authored
        image = &o.AddComponent<engine::ui::Image>();
        if (withText) {
            engine::SceneObject& t = scene.CreateObject("Text", &o);
            text = &t.AddComponent<engine::ui::Label>();
            text->color = White;
        }
        // Switched off while the component is added and filled in, so that it first becomes active
        // at SetActive(true) with its colours and child name already set.
        o.SetActive(false);
        b = &o.AddComponent<ButtonColorAnimationBehaviour>();
        b->SelectSprite = Red;
        b->UnselectSprite = Grey;
        // Names the child whose label changes colour; left empty when no such child was made.
        b->ChildText = withText ? "Text" : "";
        b->SelectColor = Gold;
        b->UnselectColor = White;
        o.SetActive(true);
        scene.Update(); // starts it
    }
    // Must stay above o, whose initialiser creates its object in this scene.
    engine::Scene scene{"Menu", 1};
    engine::SceneObject& o = scene.CreateObject("Button");
    engine::ui::Image* image = nullptr;
    engine::ui::Label* text = nullptr;
    ButtonColorAnimationBehaviour* b = nullptr;
    engine::ui::PointerEventData pointer{};
};

TEST(ButtonAnimation, AButtonAuthoredAtScaleTwoRestsAtOneAndShrinksWhilePressed)
{
    Button button(true);
    EXPECT_EQ(button.o.LocalScale(), (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(button.image->color, Grey) << "the unselected look at the start";
    button.b->OnPointerDown(button.pointer);
    // Compared with a tolerance because 0.9 has no exact float form, while the resting scale of 1
    // does and can be compared exactly.
    EXPECT_NEAR(button.o.LocalScale().x, 0.9f, 1e-6f);
    EXPECT_NEAR(button.o.LocalScale().y, 0.9f, 1e-6f);
    button.b->OnPointerUp(button.pointer);
    EXPECT_EQ(button.o.LocalScale(), (engine::Vec2{1.0f, 1.0f}));
}

TEST(ButtonAnimation, ThePointerSelectsAndDisablingResetsBothLookAndScale)
{
    Button button(true);
    button.b->OnPointerEnter(button.pointer);
    button.b->OnPointerDown(button.pointer);
    EXPECT_EQ(button.image->color, Red);
    EXPECT_EQ(button.text->color, Gold);
    // Disabled while still hovered and pressed, with no exit or release sent. The reset must
    // therefore come from disabling, or the button would return at 0.9 and in its selected
    // colours.
    button.o.SetActive(false);
    button.o.SetActive(true);
    EXPECT_EQ(button.image->color, Grey);
    EXPECT_EQ(button.text->color, White);
    EXPECT_EQ(button.o.LocalScale(), (engine::Vec2{1.0f, 1.0f}));
    EXPECT_FALSE(button.b->IsActive());
}

TEST(ButtonAnimation, WithoutAChildTextOnlyTheImageChanges)
{
    Button button(false);
    // Selecting with no label present must neither fail nor keep the image from changing.
    button.b->OnPointerEnter(button.pointer);
    EXPECT_EQ(button.image->color, Red);
    button.b->OnPointerExit(button.pointer);
    EXPECT_EQ(button.image->color, Grey);
}

} // namespace
} // namespace durnhold
