// The key-hint panel and its rows: the tips of the Spider's status under their conditions, the icons a row
// makes, and rows that follow the status and the language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameAssetTypes.h"
#include "game/hero/conditions/IsAbilityUnlocked.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/interfaces/ISpiderStatusSource.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include "game/input/tips/Any.h"
#include "game/input/tips/TipStateDescription.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/prompts/InputsStateButtonUI.h"
#include "game/ui/prompts/InputsStateUI.h"
#include "tests/game/input/InputTestSupport.h"
#include "tests/support/AllocationWindow.h"

using namespace durnhold;

namespace {

// Drives the key-hint panel with a fake status source, templates from the content folder and a
// hand-filled icon table, then reads back the rows. A panel test fills the waiting and immobilized
// tips, calls Panel to wire and start the component, then changes the status, input mode or
// language and compares row texts. Other tests leave the panel out and query tip descriptions,
// conditions or single rows directly. Localization and the main asset registry are static state,
// so the fixture resets both before and after a test.
struct FakeSpider : ISpiderStatusSource {
    SpiderStatus status = SpiderStatus::Waiting;
    engine::Event<SpiderStatus> changed;
    SpiderStatus CurrentStatus() const override { return status; }
    engine::Event<SpiderStatus>& OnChangeStatus() override { return changed; }
    // The status is stored before the event goes out, so a listener that asks CurrentStatus from
    // its handler already gets the new value.
    void Set(SpiderStatus s)
    {
        status = s;
        changed.Raise(s);
    }
};

// The defaults give an unconditional keyboard tip. The condition is owned by the returned tip, and
// since a tip holds a unique_ptr it can only be moved into TipsData.
TipData Tip(const char* term, std::vector<std::string> actions, const char* bindingPath = "<Keyboard>",
            std::unique_ptr<IInputCondition> condition = nullptr)
{
    TipData tip;
    tip.locKey = term;
    tip.actionName = std::move(actions);
    tip.BindingPath = bindingPath;
    tip.Condition = std::move(condition);
    return tip;
}

// The condition keeps a plain pointer to the ability, so the ability must outlive the tip. It also
// means that a later SetIsUnlocked on the fixture's ability changes the answer of a tip already
// handed over.
std::unique_ptr<IInputCondition> Unlocked(AbilityDescription& ability)
{
    auto condition = std::make_unique<IsAbilityUnlocked>();
    condition->Ability = &ability;
    return condition;
}

class KeyHintPanelTest : public durnhold::testing::InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        // The registry learns the game's types and becomes the main one before the language is
        // chosen and the row template is loaded through it.
        RegisterGameAssetTypes(assets);
        engine::assets::AssetRegistry::SetMain(&assets);
        Localization::Reset();
        Localization::SetLanguage("English");
        row = assets.Load<engine::templates::Template>("Templates/HUD/KeyHintRow");
        // A fatal failure here ends SetUp and GoogleTest skips the test body, yet TearDown still
        // runs. That works with the dispatcher not yet made, because resetting a null unique_ptr
        // does nothing.
        ASSERT_NE(row, nullptr);
        // Only these four paths get a sprite. Tests use other paths, such as the x key, when they
        // need one that makes no icon.
        for (const char* path : {"<Keyboard>/space", "<Keyboard>/e", "<Keyboard>/r", "<Mouse>/leftButton"}) {
            auto sprite = std::make_unique<engine::Sprite>();
            sprite->PixelSize = {32, 24};
            // The icon table stores a plain pointer and the sprites vector owns the object. The
            // pointer is taken before the move, and moving a unique_ptr leaves the sprite at the
            // same address.
            icons.icons.push_back({path, sprite.get()});
            sprites.push_back(std::move(sprite));
        }
        dispatcher = std::make_unique<PlayerInputSystemHandler>();
    }
    void TearDown() override
    {
        // The scene goes first because the panel inside it was injected with the dispatcher's raw
        // pointer; the dispatcher, the language service and the main registry follow once no panel
        // is left to use them.
        scene.reset();
        dispatcher.reset();
        Localization::Reset();
        engine::assets::AssetRegistry::SetMain(nullptr);
        InputTest::TearDown();
    }
    // Tips pushed before the call are already in the rows when it returns. The scene owns the
    // panel, so the reference holds until the scene is reset.
    InputsStateUI& Panel(std::vector<StateInput> gamepad = {})
    {
        engine::SceneObject& object = scene->CreateObject("KeyHints");
        // The object stays inactive until the fields are filled and Inject has run, so the panel
        // becomes active with its tips, icons and row template in place.
        object.SetActive(false);
        object.AddComponent<engine::ui::RectTransform>();
        scene->CreateObject("Rows", &object).AddComponent<engine::ui::RectTransform>();
        auto& panel = object.AddComponent<InputsStateUI>();
        // Mobilized is deliberately absent from the map, which gives the tests a status that has
        // no tips.
        panel.Inputs = {{SpiderStatus::Waiting, &waiting}, {SpiderStatus::Immobilized, &immobilized}};
        panel.InputsGamepad = std::move(gamepad);
        panel.InputIconKeyboardAndMouse = &icons;
        panel.PrefabInputs = row;
        panel.Inject(&spider, dispatcher.get(), nullptr);
        object.SetActive(true);
        scene->Update(); // starts it
        return panel;
    }
    // The parameter hides the fixture's template of the same name. The second argument picks the
    // label, since a row carries its text in both a plain and an outlined one.
    static std::string TextOf(InputsStateButtonUI* row, const char* label = "Label/Text")
    {
        return row->Owner().FindChild(label)->GetComponent<engine::ui::Label>()->Text();
    }
    // Texts come in the order of Rows, so comparing the vectors checks the order of the tips as
    // well as their wording.
    std::vector<std::string> Texts(const InputsStateUI& panel)
    {
        std::vector<std::string> texts;
        for (InputsStateButtonUI* r : panel.Rows())
            texts.push_back(TextOf(r));
        return texts;
    }

    // Members are destroyed in reverse order, so the registry that row was loaded from outlives
    // the scene and the other members below.
    engine::assets::AssetRegistry assets{DURNHOLD_SOURCE_DIR "/content"};
    const engine::templates::Template* row = nullptr;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    InputIconSpriteData icons;
    TipStateDescription waiting, immobilized;
    // Both abilities start locked; a test unlocks the one it needs.
    AbilityDescription found, missing;
    FakeSpider spider;
    std::unique_ptr<PlayerInputSystemHandler> dispatcher;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Hints", 3);
};

} // namespace

TEST_F(KeyHintPanelTest, TheStatusTipsWhoseConditionsHoldBecomeRowsAndFollowTheStatus)
{
    found.SetIsUnlocked(true);
    waiting.TipsData.push_back(Tip("Tips/Take", {"Take"}));
    waiting.TipsData.push_back(Tip("Tips/Drill", {"Primary"}, "<Keyboard>", Unlocked(found)));
    waiting.TipsData.push_back(Tip("Tips/HeroDash", {"HeroDash"}, "<Keyboard>", Unlocked(missing)));
    immobilized.TipsData.push_back(Tip("Tips/Undock", {"Undocking"}));

    InputsStateUI& panel = Panel();
    EXPECT_EQ(Texts(panel), (std::vector<std::string>{"Take", "Drill"})) << "the locked ability's tip is left out";
    const auto rows = panel.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows[0], "Label/TextOutlined"), "Take");
    ASSERT_EQ(rows[1]->Icons().size(), 1u);
    EXPECT_EQ(rows[1]->Icons()[0]->GetComponent<engine::ui::Image>()->GetSprite(), icons.Sprites().at("<Mouse>/leftButton"))
        << "a keyboard tip shows the mouse buttons of its actions too";

    spider.Set(SpiderStatus::Immobilized);
    EXPECT_EQ(Texts(panel), (std::vector<std::string>{"Undock"}));
    // The map has no entry for this status, so the Undock row must go away and not linger from the
    // status before.
    spider.Set(SpiderStatus::Mobilized);
    EXPECT_TRUE(panel.Rows().empty()) << "a status without tips shows none";
    // The panel returns to Waiting while the ability is still locked, so the status change cannot
    // be what adds the Dash row.
    spider.Set(SpiderStatus::Waiting);
    missing.SetIsUnlocked(true);
    InputModeUtil::NotifyInput(); // a binding change rebuilds too
    EXPECT_EQ(Texts(panel), (std::vector<std::string>{"Take", "Drill", "Dash"}));
}

TEST_F(KeyHintPanelTest, RowsFollowALanguageChange)
{
    waiting.TipsData.push_back(Tip("Tips/Take", {"Take"}));
    InputsStateUI& panel = Panel();
    ASSERT_EQ(Texts(panel), std::vector<std::string>{"Take"});
    // No frame runs between this call and the check, so the existing rows must take the new text
    // during SetLanguage itself.
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"Взять"});
    Localization::SetLanguage("German");
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"Nehmen"});
}

TEST_F(KeyHintPanelTest, UnderTouchThePanelKeepsTheTipsItHad)
{
    waiting.TipsData.push_back(Tip("Tips/Take", {"Take"}));
    InputsStateUI& panel = Panel();
    // The panel has a tip list for desk devices and one for pads, but none for touch. The switch
    // must therefore leave the icon table, the descriptions and the rows as they were.
    InputModeUtil::SwitchTo(InputMode::Touch);
    EXPECT_EQ(panel.CurrentSpriteData(), &icons);
    EXPECT_EQ(panel.Descriptions().at(SpiderStatus::Waiting), &waiting);
    EXPECT_EQ(Texts(panel), std::vector<std::string>{"Take"});
}

TEST_F(KeyHintPanelTest, ATipTakesThePathsOfItsDeviceAndTheOtherDeskDevice)
{
    // The order of the paths matters. The tip names Interact (the e key) before Primary (the left
    // button), yet under the mouse the button comes first: the tip's own device leads and the
    // other desk device follows. A pad tip gets pad paths alone.
    struct Case {
        const char* bindingPath;
        std::vector<std::string> paths;
    } cases[] = {
        {"<Keyboard>", {"<Keyboard>/e", "<Mouse>/leftButton"}},
        {"<Mouse>", {"<Mouse>/leftButton", "<Keyboard>/e"}},
        {"<Gamepad>", {"<Gamepad>/buttonWest", "<Gamepad>/rightTrigger"}},
    };
    for (const Case& c : cases) {
        TipStateDescription tips;
        tips.TipsData.push_back(Tip("Tips/Take", {"Interact", "Primary"}, c.bindingPath));
        const auto map = tips.GeStringtMap(dispatcher->InternalInput());
        ASSERT_EQ(map.size(), 1u) << c.bindingPath;
        EXPECT_EQ(map[0].second, c.paths) << c.bindingPath;
    }
}

TEST_F(KeyHintPanelTest, AnEmptyAnyIsNotMetSoItsTipIsSkippedByTheRowsButListedByTheKeyMap)
{
    auto any = std::make_unique<Any>();
    // A group is met when at least one member is, so a group with no members is not met.
    EXPECT_FALSE(any->IsMet());
    TipStateDescription tips;
    tips.TipsData.push_back(Tip("Tips/Take", {"Take"}, "<Keyboard>", std::move(any)));
    // The string map leaves out a tip whose condition fails, while GetMap lists its keys
    // regardless. For this one tip the first is empty and the second holds Space.
    EXPECT_TRUE(tips.GeStringtMap(dispatcher->InternalInput()).empty());
    const auto keys = tips.GetMap(dispatcher->InternalInput());
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].second, std::vector<Key>{Key::Space});

    Any group;
    group.Group.push_back(Unlocked(missing));
    group.Group.push_back(Unlocked(found));
    EXPECT_FALSE(group.IsMet());
    // The group was built while this ability was locked and its answer still flips, so the members
    // read the ability on each IsMet call and keep no earlier result.
    found.SetIsUnlocked(true);
    EXPECT_TRUE(group.IsMet()) << "one met member is enough";
}

TEST_F(KeyHintPanelTest, ARowMakesAnIconPerPathWithASpriteAtThePathsIndex)
{
    // Each call makes a fresh copy of the row, since SetKeys uses up the Icon child that serves as
    // the pattern for its icons.
    auto rowOf = [&] {
        engine::SceneObject& copy = engine::templates::Instantiate(*row, *scene);
        return copy.GetComponent<InputsStateButtonUI>();
    };
    InputsStateButtonUI* first = rowOf();
    // The middle path has no sprite and makes no icon, but it still counts as a position. The left
    // button is path 2, so its icon sits at sibling index 2 and not at 1.
    first->SetKeys({"<Keyboard>/e", "<Keyboard>/unknown", "<Mouse>/leftButton"}, &icons);
    ASSERT_EQ(first->Icons().size(), 2u);
    EXPECT_EQ(first->Icons()[0]->SiblingIndex(), 0);
    EXPECT_EQ(first->Icons()[1]->SiblingIndex(), 2);
    const auto* rect = first->Icons()[1]->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->SizeDelta, (engine::Vec2{32.0f, 24.0f})) << "at the sprite's own size";
    EXPECT_EQ(first->Owner().FindChild("Icon"), nullptr) << "the template is used up";

    InputsStateButtonUI* second = rowOf();
    // Four paths without a sprite push the e key to index 4, more than the row has children, so
    // its icon lands at the last place.
    second->SetKeys({"<Keyboard>/x", "<Keyboard>/x", "<Keyboard>/x", "<Keyboard>/x", "<Keyboard>/e"}, &icons);
    ASSERT_EQ(second->Icons().size(), 1u);
    EXPECT_EQ(second->Icons()[0]->SiblingIndex(), static_cast<int>(second->Owner().Children().size()) - 1)
        << "an index past the children puts it last";
}

TEST_F(KeyHintPanelTest, APadTakesItsOwnTipsAndSwitchingBackAndForthAllocatesNothing)
{
    TipStateDescription padWaiting;
    // Waiting is given twice on purpose. The second entry must neither replace the first nor put
    // its tips under Immobilized.
    InputsStateUI& panel = Panel({{SpiderStatus::Waiting, &padWaiting}, {SpiderStatus::Waiting, &immobilized}});
    InputModeUtil::SwitchTo(InputMode::Gamepad);
    EXPECT_EQ(panel.Descriptions().at(SpiderStatus::Waiting), &padWaiting) << "the first tip of a status holds";
    // The pad list has no Immobilized entry, so the desk entry must not survive the switch. The
    // last check of the test sees it come back.
    EXPECT_EQ(panel.Descriptions().count(SpiderStatus::Immobilized), 0u);
    InputModeUtil::SwitchTo(InputMode::KeyboardAndMouse);
    EXPECT_EQ(panel.Descriptions().at(SpiderStatus::Waiting), &waiting);
    // The window opens after one full round trip, so storage set up by the first switch is not
    // counted. The tip descriptions are empty here, so the twenty switches measure the exchange of
    // descriptions and not the building of rows.
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 10; ++i) {
        InputModeUtil::SwitchTo(InputMode::Gamepad);
        InputModeUtil::SwitchTo(InputMode::KeyboardAndMouse);
    }
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_EQ(panel.Descriptions().at(SpiderStatus::Immobilized), &immobilized);
}
