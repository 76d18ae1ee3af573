// On a phone a relic card's buttons wear their select look for good: sprite, text colour, no hover swap.
#include "game/ui/mobile/MobileButtons.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/animation/ButtonSpriteAnimationBehaviour.h"

namespace durnhold {
namespace {

// Builds a card with three child buttons, applies MobileButtons::UseSelectGraphicsOnMobile to the
// card once and reads the components back. The buttons differ in two switches: whether they carry
// the sprite-swapping behaviour and whether they are active. The two sprites are told apart by
// address, so their content plays no part in the checks.
TEST(MobileButtonsTest, EverySpriteSwappingButtonUnderTheRootShowsItsSelectLookForGood)
{
    engine::Scene scene("Game", 3);
    engine::Sprite selected, unselected;
    const engine::Color gold{1.0f, 0.8f, 0.3f, 1.0f};
    engine::SceneObject& card = scene.CreateObject("Card");
    auto button = [&](const char* name, bool withLook, bool active) -> engine::SceneObject& {
        engine::SceneObject& o = scene.CreateObject(name);
        o.SetParent(&card);
        o.AddComponent<engine::ui::Image>().SetSprite(&unselected);
        o.AddComponent<engine::ui::Button>();
        if (withLook) {
            auto& look = o.AddComponent<ButtonSpriteAnimationBehaviour>();
            look.SelectSprite = &selected;
            look.UnselectSprite = &unselected;
            look.SelectColor = gold;
        }
        // The label sits on its own child object, which is why the checks below reach it through
        // FindChild.
        engine::SceneObject& text = scene.CreateObject("Label");
        text.SetParent(&o);
        text.AddComponent<engine::ui::Label>();
        o.SetActive(active);
        return o;
    };
    engine::SceneObject& buy = button("Buy", true, true);
    // An inactive button must be converted too: a search that skipped inactive objects would leave
    // it with the unselected sprite when it is shown later.
    engine::SceneObject& hidden = button("Hidden", true, false);
    engine::SceneObject& plain = button("Plain", false, true);

    MobileButtons::UseSelectGraphicsOnMobile(card);

    for (engine::SceneObject* o : {&buy, &hidden}) {
        EXPECT_FALSE(o->GetComponent<ButtonSpriteAnimationBehaviour>()->Enabled()) << o->Name() << ": no hover swap";
        EXPECT_EQ(o->GetComponent<engine::ui::Image>()->GetSprite(), &selected) << o->Name();
    }
    EXPECT_EQ(buy.FindChild("Label")->GetComponent<engine::ui::Label>()->color, gold);
    EXPECT_EQ(plain.GetComponent<engine::ui::Image>()->GetSprite(), &unselected) << "a button without the look is left alone";
    // The label keeps the colour it was created with, so this check needs a gold that differs from
    // the default.
    EXPECT_NE(plain.FindChild("Label")->GetComponent<engine::ui::Label>()->color, gold);
}

} // namespace
} // namespace durnhold
