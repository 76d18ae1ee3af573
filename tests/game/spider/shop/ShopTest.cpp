// The relic shop window: a relic's value by its tiers, the records a purchase keeps in the profile, the
// restore each showing makes, the bought-out statistic, a tier locked by its blueprint, and the popup's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/data/Tag.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/spider/shop/ShopAbilityDescriptionPopup.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/spider/shop/ShopPoint.h"
#include "game/spider/shop/ShopRelicBehaviour.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/spider/shop/ShopStarter.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/ui/params/ParamView.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/GameAssetTypes.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/game/core/save/NoSaves.h"

namespace durnhold {
namespace {

using testing::NoSaves;

// The three tiers give 2, 3 and 5. At tier 2 the sum is 2 + 3 = 5, while the current tier alone
// gives 3; at tier 3 the sum is 10. Tier 0 gives nothing.
TEST(ShopRelicValueTest, AValueIsTheSumOfTheBoughtTiersOrTheCurrentOneAlone)
{
    TalentParameterTag tag, other;
    ShopAbilityRelic tiers[3];
    const float values[] = {2.0f, 3.0f, 5.0f};
    ShopRelicElement relic;
    for (int i = 0; i < 3; ++i) {
        tiers[i].Params.push_back({ParamData{&tag, values[i]}, true});
        relic.Tiers.push_back(&tiers[i]);
    }
    // Put before the tier's other parameter, so a lookup by position would return 9 for the wrong
    // tag. Only the second tier has it, so it counts 0 at tier 1 and 9 at tier 2.
    tiers[1].Params.insert(tiers[1].Params.begin(), {ParamData{&other, 9.0f}, true});
    struct Case {
        int tier;
        bool sum;
        const TalentParameterTag* tag;
        float value;
    } cases[] = {{0, true, &tag, 0.0f}, {2, true, &tag, 5.0f}, {2, false, &tag, 3.0f}, {3, true, &tag, 10.0f},
                 {1, true, &other, 0.0f}, {2, true, &other, 9.0f}};
    for (const Case& c : cases) {
        relic.CurrentTier = c.tier;
        relic.IsSumValue = c.sum;
        EXPECT_FLOAT_EQ(relic.GetValue(c.tag), c.value) << c.tier << (c.sum ? " summed" : " alone");
    }
}

// Recording removes each entry of the relic, valid or not, keeps the others in their order and
// appends the new one. In the last row r:3, r:1 and the bare r all go, while rr:1 stays because
// the whole id is compared and not its beginning.
TEST(ShopRecordTest, APurchaseLeavesOneRecordOfItsRelicAtTheEnd)
{
    struct Case {
        std::vector<std::string> before;
        int tier;
        std::vector<std::string> after;
    } cases[] = {
        {{"other:1"}, 1, {"other:1", "r:1"}},
        {{"r:1", "other:1"}, 2, {"other:1", "r:2"}},
        {{"r:x", "other:2"}, 1, {"other:2", "r:1"}},
        {{"r:3", "r:1", "rr:1", "r"}, 2, {"rr:1", "r:2"}},
    };
    for (Case& c : cases) {
        ShopStarter::Record(c.before, "r", c.tier);
        EXPECT_EQ(c.before, c.after);
    }
}

// One relic with two unlocked tiers is sold through a window built in code. Tests set up the
// profile and the tiers first, then call Show, which builds the window on its first use, and
// Click, which presses the real button. Results are read back from the panels, the popup, the
// relic and the profile.
class ShopTest : public testing::GameDataTest {
protected:
    void WriteContent(const std::filesystem::path& content) override
    {
        testing::WriteAchievementContent(content);
        // The popup makes one such row for each value. ParamView finds its two labels by the child
        // names given here, and Rows and the popup test read them by the same names.
        testing::WriteText(content / "Templates" / "Row.json", R"({ "$type": "Template", "Name": "Row",
            "Components": [ { "$type": "ParamView", "Header": "Name", "Value": "Value" } ],
            "Children": [ { "Name": "Name", "Components": [ { "$type": "Label" }, { "$type": "LocalizedCanvasText" } ] },
                          { "Name": "Value", "Components": [ { "$type": "Label" } ] } ] })");
        testing::WriteText(content / "Relics" / "Plan.json", R"({ "$type": "DraggingRelicDescription", "IsBluePrint": true })");
        testing::WriteText(content / "Tags" / "Speed.json", R"({ "$type": "TalentParameterTag" })");
    }
    void SetUp() override
    {
        GameDataTest::SetUp();
        App().Start();
        engine::async::Scheduler::Main().Attach(App());
        scene = &App().Scenes().CreateScene("Game", 3);
        App().Scenes().SetActive(*scene);
        SdkController::Prewarm();
        stat = Registry().Load<Stat>("Stats/Counted");
        speed = Registry().Load<TalentParameterTag>("Tags/Speed");
        plan = Registry().Load<DraggingRelicDescription>("Relics/Plan");
        row = Registry().Load<engine::templates::Template>("Templates/Row");
        profiles = std::make_unique<ProfileEntityContainer>(factory, saves);
        profiles->CreateProfile("1", 0);
        profiles->ChooseEntity = profiles->ProfileAt(0);
        for (ShopAbilityRelic* tier : {&first, &second}) {
            // Both tiers are for sale from the start; the blueprint test takes this back for the
            // first one.
            tier->IsUnlockedDefault = true;
            relic.Tiers.push_back(tier);
        }
        // The two costs add up to 30, the exact budget several tests use to buy the relic out.
        first.Cost = 10;
        second.Cost = 20;
        // The values differ, so the popup shows which tiers it added: 2 after the first, 2 + 3 = 5
        // after the second.
        first.Params.push_back({ParamData{speed, 2.0f}, true});
        second.Params.push_back({ParamData{speed, 3.0f}, true});
        first.Name.SetTerm("Shop/FirstName");
        second.Name.SetTerm("Shop/SecondName");
        first.Description.SetTerm("Shop/FirstDesc");
        second.Description.SetTerm("Shop/SecondDesc");
        // Purchases of this relic are therefore recorded as "r:1" and "r:2".
        relic.InternalId = "r";
    }
    void TearDown() override
    {
        // The window's components hold plain pointers to the profiles, so the scene is unloaded
        // before the container is released further down.
        App().Scenes().UnloadAll();
        engine::async::Scheduler::Main().StopAll();
        engine::async::Scheduler::Main().Detach();
        App().Stop();
        profiles.reset();
        GameDataTest::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            App().RunFrame();
    }
    engine::SceneObject& Child(engine::SceneObject& parent, const char* name, bool active = true)
    {
        engine::SceneObject& o = scene->CreateObject(name);
        o.SetParent(&parent);
        o.SetActive(active);
        return o;
    }
    engine::SceneObject& Text(engine::SceneObject& parent, const char* name)
    {
        engine::SceneObject& o = Child(parent, name);
        o.AddComponent<engine::ui::Label>();
        o.AddComponent<LocalizedCanvasText>();
        return o;
    }
    // The window, inactive: one card with its panels, price, buy button and popup.
    void MakeWindow()
    {
        window = &scene->CreateObject("Shop");
        // Stays inactive until Show, so the components wake up only after their paths, their relic
        // and the profiles are in place.
        window->SetActive(false);
        auto& starter = window->AddComponent<ShopStarter>();
        starter.StatMetaShop = stat;
        starter.Inject(profiles.get());
        engine::SceneObject& cards = Child(*window, "Cards");
        engine::SceneObject& card = Child(cards, "Card");
        // The panels start hidden, so one found active was switched on by the card.
        for (const char* panel : {"Secret", "Bought", "NotBought", "Tier1"})
            Child(card, panel, false);
        engine::SceneObject& price = Child(card, "Price");
        Child(price, "Value").AddComponent<engine::ui::Label>();
        Child(card, "Buy").AddComponent<engine::ui::Button>();
        engine::SceneObject& popupObject = Child(card, "Popup");
        for (const char* label : {"Header", "Description", "RelicDescription"})
            Text(popupObject, label);
        engine::SceneObject& current = Child(popupObject, "Current");
        Child(current, "Rows");
        engine::SceneObject& next = Child(popupObject, "Next");
        Text(next, "NextDescription");
        Child(next, "Rows");
        Child(next, "NextLevel");
        Child(popupObject, "NotAvailable");
        auto& popup = popupObject.AddComponent<ShopAbilityDescriptionPopup>();
        // Paths start at the popup's own object and a slash goes down one level, so they have to
        // match the names of the children made above.
        popup.Header = "Header";
        popup.Description = "Description";
        popup.RelicDescription = "RelicDescription";
        popup.NextDescription = "Next/NextDescription";
        popup.CurrentContent = "Current";
        popup.CurrentParamContent = "Current/Rows";
        popup.NextContext = "Next";
        popup.NextParamContent = "Next/Rows";
        popup.NotAvailableObject = "NotAvailable";
        popup.NextLevelObject = "Next/NextLevel";
        popup.Param = row;
        popup.Inject(profiles.get(), nullptr);
        auto& behaviour = card.AddComponent<ShopRelicBehaviour>();
        // The card's paths start at the card. It sells the fixture's relic by pointer, so a test
        // can read the tier directly after a purchase.
        behaviour.Description = &relic;
        behaviour.SecretPanel = "Secret";
        behaviour.BoughtPanel = "Bought";
        behaviour.NonBoughtPanel = "NotBought";
        behaviour.TiersPanels = {"Tier1"};
        behaviour.PricePanel = "Price";
        behaviour.PriceText = "Price/Value";
        behaviour.BuyButton = "Buy";
        behaviour.Popup = "Popup";
    }
    // Shows the window and lets the restore and the panels settle.
    void Show()
    {
        // The window is built once; later showings only activate it again. That activation is what
        // makes the shop restore the relic from the profile.
        if (!window)
            MakeWindow();
        window->SetActive(true);
        Frames(8);
    }
    void Hide()
    {
        // Without hiding it first, another Show would find the window already active and restore
        // nothing.
        window->SetActive(false);
        Frames(1);
    }
    ShopRelicBehaviour& Card() { return *window->GetComponentInChildren<ShopRelicBehaviour>(true); }
    ShopAbilityDescriptionPopup& Popup() { return *window->GetComponentInChildren<ShopAbilityDescriptionPopup>(true); }
    // Looks up a path from the card; the next helper does the same from the popup, so both take
    // the paths the components themselves use.
    engine::SceneObject& Find(const char* path) { return *engine::ui::PersistentCall::Resolve(Card().Owner(), path); }
    engine::SceneObject& InPopup(const char* path) { return *engine::ui::PersistentCall::Resolve(Popup().Owner(), path); }
    // Reads the term and not the shown text, so the tests need no translation table.
    std::string TermOf(const char* path) { return InPopup(path).GetComponent<LocalizedCanvasText>()->Id; }
    // Presses the button component directly, which also works while the button is hidden, and then
    // lets the panels and the popup settle.
    void Click() { Find("Buy").GetComponent<engine::ui::Button>()->Press(); Frames(8); }
    ProfileEntity& Profile() { return *profiles->ChooseEntity; }
    // The rows under a content object of the popup, as the values they show.
    std::vector<std::string> Rows(const char* content)
    {
        std::vector<std::string> values;
        for (engine::SceneObject* child : InPopup(content).Children())
            if (!child->IsDestroyed())
                if (child->GetComponent<ParamView>())
                    values.push_back(engine::ui::PersistentCall::Resolve(*child, "Value")->GetComponent<engine::ui::Label>()->Text());
        return values;
    }

    engine::Scene* scene = nullptr;
    engine::SceneObject* window = nullptr;
    // The container is built from the factory and the saves. They are declared before it, so they
    // are also destroyed after it.
    ProfileEntity::Factory factory;
    NoSaves saves;
    std::unique_ptr<ProfileEntityContainer> profiles;
    const Stat* stat = nullptr;
    TalentParameterTag* speed = nullptr;
    DraggingRelicDescription* plan = nullptr;
    const engine::templates::Template* row = nullptr;
    ShopAbilityRelic first, second;
    ShopRelicElement relic;
};

// The starting 30 pays for both tiers, 10 and then 20, and the second purchase has to accept a
// balance equal to its cost.
TEST_F(ShopTest, PurchasesTakeTheDustKeepOneRecordAtTheEndAndTheExactCostLeavesNothing)
{
    Profile().DustQuantity = 30;
    Profile().BoughtRelics = {"other:1"};
    std::vector<int> balances;
    Profile().OnChangeDustQuantity.Add([&](int balance) { balances.push_back(balance); });
    Show();
    EXPECT_EQ(Find("Price/Value").GetComponent<engine::ui::Label>()->Text(), "10");
    Click();
    EXPECT_EQ(relic.CurrentTier, 1);
    EXPECT_EQ(Profile().BoughtRelics, (std::vector<std::string>{"other:1", "r:1"}));
    // Added between the purchases so that r:1 is no longer last: the second purchase must remove
    // it from the middle and put r:2 at the end.
    Profile().BoughtRelics.push_back("other2:1");
    EXPECT_EQ(Find("Price/Value").GetComponent<engine::ui::Label>()->Text(), "20");
    EXPECT_TRUE(Find("Tier1").ActiveSelf());
    Click();
    EXPECT_EQ(relic.CurrentTier, 2);
    EXPECT_EQ(Profile().BoughtRelics, (std::vector<std::string>{"other:1", "other2:1", "r:2"}));
    EXPECT_EQ(Profile().DustQuantity, 0);
    // One notification for each purchase, 30 - 10 = 20 and 20 - 20 = 0, and none for anything
    // else.
    EXPECT_EQ(balances, (std::vector<int>{20, 0}));
    EXPECT_TRUE(Find("Bought").ActiveSelf());
    EXPECT_FALSE(Find("Buy").ActiveSelf());
    EXPECT_FALSE(Find("Price").ActiveSelf());
    // The button is hidden by now but still pressed, so the refusal has to come from the purchase
    // itself.
    Click();
    EXPECT_EQ(relic.CurrentTier, 2) << "bought out: the click is ignored";
}

// Covers two separate refusals: 9 is one short of the first tier's cost, and later there is enough
// Dust but no profile to charge.
TEST_F(ShopTest, TooLittleDustOrNoChosenProfileRefusesThePurchase)
{
    Profile().DustQuantity = 9;
    Show();
    Click();
    EXPECT_EQ(relic.CurrentTier, 0);
    EXPECT_TRUE(Profile().BoughtRelics.empty());
    EXPECT_EQ(Profile().DustQuantity, 9);
    // Keeps the profile alive after the container lets go of it, so its balance can still be
    // checked.
    std::shared_ptr<ProfileEntity> chosen = profiles->ChooseEntity;
    chosen->DustQuantity = 100;
    profiles->ChooseEntity = nullptr;
    // Calls the shop directly to read its answer. With 100 Dust on the old profile, only the
    // missing choice can be the reason for the refusal.
    EXPECT_FALSE(window->GetComponent<ShopStarter>()->OnBuy(&first, &relic)) << "a run on a temporary profile keeps nothing";
    EXPECT_EQ(relic.CurrentTier, 0);
    EXPECT_EQ(chosen->DustQuantity, 100);
}

// The same window is shown four times with different records, and each showing has to read them
// again. The first valid record wins, even when a later one names another tier.
TEST_F(ShopTest, EachShowingRestoresTheFirstValidRecordOfTheRelic)
{
    struct Case {
        std::vector<std::string> records;
        int tier;
    } cases[] = {{{"r:2", "r:1"}, 2}, {{"r:x", "r:1"}, 1}, {{"other:2"}, 0}, {{}, 0}};
    for (const Case& c : cases) {
        // A tier left from before. The rows that expect 2 or 0 show that it is replaced, also when
        // the profile has no record at all.
        relic.CurrentTier = 1;
        Profile().BoughtRelics = c.records;
        Show();
        // An empty list has no front element, so that row gets a name of its own.
        EXPECT_EQ(relic.CurrentTier, c.tier) << (c.records.empty() ? std::string("none") : c.records.front());
        Hide();
    }
}

// The unreadable record counts as tier 0, so the first tier is for sale at exactly the 10
// available. The purchase then replaces the bad record instead of adding a second one.
TEST_F(ShopTest, AMalformedRecordFollowedByAPurchaseLeavesOneRecord)
{
    Profile().DustQuantity = 10;
    Profile().BoughtRelics = {"r:x"};
    Show();
    Click();
    EXPECT_EQ(Profile().BoughtRelics, (std::vector<std::string>{"r:1"}));
}

TEST_F(ShopTest, TheBoughtOutStatisticIsRaisedAtThePurchaseAndAtEveryLaterShowing)
{
    // The statistic lives outside the fixture and may hold a value from another test.
    SdkController::StatSet(stat, 0);
    Profile().DustQuantity = 30;
    Show();
    Click();
    EXPECT_EQ(SdkController::StatGet(stat), 0) << "one tier still to buy";
    Click();
    // The purchase of the last tier counts at once, without a new showing. From then on each
    // showing of the bought-out shop adds one more, giving 2 and then 3.
    EXPECT_EQ(SdkController::StatGet(stat), 1);
    Hide();
    Show();
    EXPECT_EQ(SdkController::StatGet(stat), 2);
    Hide();
    Show();
    EXPECT_EQ(SdkController::StatGet(stat), 3);
}

// Follows one tier through both states. Locked, the card shows only the secret panel and the popup
// its placeholder terms; once the blueprint is in the profile, the next showing offers the tier as
// usual.
TEST_F(ShopTest, ATierLockedByItsBlueprintShowsTheSecretPanelAndTheUnknownTextsAndIgnoresClicks)
{
    // Changed before Show, because the window works out its panels when it appears.
    first.IsUnlockedDefault = false;
    first.PlanRelic = plan;
    Profile().DustQuantity = 50;
    Show();
    EXPECT_TRUE(Popup().NextAbilityLocked());
    EXPECT_TRUE(Card().IsLocked());
    EXPECT_TRUE(Find("Secret").ActiveSelf());
    EXPECT_FALSE(Find("NotBought").ActiveSelf());
    EXPECT_FALSE(Find("Price").ActiveSelf());
    EXPECT_FALSE(Find("Buy").ActiveSelf());
    EXPECT_EQ(TermOf("Header"), ShopAbilityDescriptionPopup::UnknownName);
    EXPECT_EQ(TermOf("Next/NextDescription"), ShopAbilityDescriptionPopup::UnknownDescription);
    EXPECT_TRUE(Rows("Next/Rows").empty());
    // Goes past the hidden button straight to the card. The 50 Dust would pay for the tier, so
    // only the lock can stop the purchase.
    Card().Buy();
    Frames(8);
    EXPECT_EQ(relic.CurrentTier, 0);
    EXPECT_EQ(Profile().DustQuantity, 50);

    // A tier counts as unlocked once this list holds the asset name of its blueprint.
    Profile().LockedGenerationRelics.push_back(plan->AssetName()); // the blueprint found
    // The open window does not have to notice the new blueprint; hiding and showing it works out
    // the lock again.
    Hide();
    Show();
    EXPECT_FALSE(Card().IsLocked());
    EXPECT_FALSE(Find("Secret").ActiveSelf());
    EXPECT_TRUE(Find("NotBought").ActiveSelf());
    EXPECT_TRUE(Find("Buy").ActiveSelf());
    EXPECT_EQ(TermOf("Header"), "Shop/FirstName");
    EXPECT_EQ(TermOf("Next/NextDescription"), "Shop/FirstDesc");
    Click();
    EXPECT_EQ(relic.CurrentTier, 1);
}

// Before the purchase there is no current part and the next tier shows its own 2. Afterwards the
// current part shows 2 and the next one 5, the total after buying and not the 3 the tier adds.
TEST_F(ShopTest, ThePopupShowsTheCurrentValuesAndTheNextTierAsCurrentPlusNext)
{
    Profile().DustQuantity = 10;
    Show();
    EXPECT_FALSE(InPopup("Current").ActiveSelf());
    EXPECT_EQ(Rows("Next/Rows"), (std::vector<std::string>{"2"}));
    Click();
    Frames(1); // the rows of the first showing are gone
    EXPECT_TRUE(InPopup("Current").ActiveSelf());
    EXPECT_TRUE(InPopup("Next/NextLevel").ActiveSelf());
    EXPECT_EQ(TermOf("Header"), "Shop/FirstName");
    EXPECT_EQ(TermOf("Description"), "Shop/FirstDesc");
    EXPECT_EQ(TermOf("Next/NextDescription"), "Shop/SecondDesc");
    EXPECT_EQ(Rows("Current/Rows"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(Rows("Next/Rows"), (std::vector<std::string>{"5"}));
    // The row's name is a term made of "UI/" and the tag's asset name, here Speed from Tags/Speed.
    const std::string name = engine::ui::PersistentCall::Resolve(*InPopup("Next/Rows").Children().back(), "Name")
                                 ->GetComponent<LocalizedCanvasText>()
                                 ->Id;
    EXPECT_EQ(name, "UI/Speed");
}

// The machine waits for the shop to report that it closed, so each way of failing to open has to
// call back immediately. Both are tried: no window id set, and an id set in a scene that has
// nothing to show it.
TEST_F(ShopTest, AShopPointThatCannotShowItsWindowReportsTheShopClosedAtOnce)
{
    WindowAsset shopWindow;
    shopWindow.id = "shop";
    engine::SceneObject& machine = scene->CreateObject("Spider");
    auto& point = machine.AddComponent<ShopPoint>();
    int closed = 0;
    {
        engine::ScopedCapture log;
        point.OnInteract([&] { ++closed; });
        EXPECT_EQ(closed, 1) << "without a window the machine is not left shopping";
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
        EXPECT_TRUE(log->Contains("ShopWindowId"));
    }
    point.ShopWindowId = &shopWindow;
    point.OnInteract([&] { ++closed; });
    EXPECT_EQ(closed, 2) << "no window manager in the scene to show it";
    // The callback is dropped once it has been called, so a late close message does not report the
    // same visit again.
    point.OnShopClosed("shop");
    EXPECT_EQ(closed, 2) << "reported once";
}

// A positive fraction gives one decimal with halves rounded up, so 20.25 reads 20.3 and 0.04 reads
// 0.0. Without one, the value is rounded to a whole number, halves away from zero: -2.5 reads -3.
TEST(ParamViewTest, AValueShowsOneDecimalOnlyWhenItHasAPositiveFraction)
{
    struct Case {
        float value;
        const char* text;
    } cases[] = {{2.5f, "2.5"}, {3.0f, "3"}, {-2.5f, "-3"}, {0.0f, "0"}, {20.25f, "20.3"}, {0.04f, "0.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(ParamView::FormatValue(c.value), c.text) << c.value;
}

// A record is split at its colon, so an id that contains one could not be read back. The relic
// still loads, and the mistake is reported in the log.
TEST(ShopRelicContentTest, AnIdWithTheRecordSeparatorIsReportedWithItsFileAndField)
{
    testsupport::TempDir dir;
    dir.Write("Shop/Bad.json", R"({ "$type": "ShopRelicElement", "InternalId": "bad:id" })");
    engine::assets::AssetRegistry assets(dir.Path());
    // The registry has to know the game's types before it can turn the file's $type into a relic.
    RegisterGameAssetTypes(assets);
    // Opened after the registration, so the single error counted below comes from loading the
    // file.
    engine::ScopedCapture log;
    ASSERT_NE(assets.Load<ShopRelicElement>("Shop/Bad"), nullptr);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
    EXPECT_TRUE(log->Contains("Bad")) << "the file";
    EXPECT_TRUE(log->Contains("InternalId")) << "the field";
}

} // namespace
} // namespace durnhold
