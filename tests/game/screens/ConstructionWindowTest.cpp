// The construction window in a run docked at its entrance: the layout for one and for three cards, a cost
// equal to the wallet shown payable and bought by a tap, a kind at its limit shown "2/2" and refused, the clock
// paused and the touch layer hidden while it is open, and layouts or cards too short for their data reported
// in one line instead of read past their end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/utils/CanvasExtentions.h"
#include "game/porting/mobile/TouchControls.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/replicators/ConstructionsUI.h"
#include "game/screens/replicators/ReplicatorUI.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/abilities/ReplicatorsTestSupport.h"

namespace durnhold::replicatortest {
namespace {

// Opens the construction window in a docked run and checks its cards against the content they are
// built from. A test unlocks kinds and fills the wallet first, opens the window through the
// ability, then compares card positions, texts and colours with the descriptions and layouts, and
// taps by calling OnClick. The fixture's helpers only open, close and read; the run, wallet, log
// and ability come from DockedRun.
class ConstructionWindowTest : public DockedRun {
protected:
    // Gives the window two frames to appear before looking for it. The result is null when none is
    // found, so callers check it first.
    ConstructionsUI* Open()
    {
        ability->ShowBuildUI();
        game->Frames(2);
        return run->FindFirst<ConstructionsUI>();
    }
    void Close()
    {
        ability->HideBuildUI();
        // Closing takes some frames, so callers can test the released pause and the touch layer
        // straight after this returns.
        game->Frames(30);
    }
    // Where the window places the Spider now: it places the cards from there at once.
    engine::Vec2 SpiderOnCanvas(ConstructionsUI& window)
    {
        // Places the cards first, so that they and the position returned here come from the same
        // Spider position. Otherwise any movement since the last frame would show up as an offset
        // error.
        window.UpdatePositions();
        auto* canvas = window.Owner().GetComponent<engine::ui::Canvas>();
        auto* rect = window.Owner().GetComponent<engine::ui::RectTransform>();
        return CanvasExtentions::GetCanvasPositionFromWorld(*canvas, rect->GetRect(), spider->Position());
    }
    static engine::Vec2 At(ReplicatorUI& card) { return card.Owner().GetComponent<engine::ui::RectTransform>()->AnchoredPosition; }
    // Null when the widget or its label cannot be resolved, while at() throws for an index past
    // the card's widget list.
    static engine::ui::Label* Amount(ReplicatorUI& card, size_t widget)
    {
        auto* w = ResolveComponent<PlayerWalletResourceUI>(card.Owner(), card.WalletResourceUI.at(widget));
        return w ? w->AmountText() : nullptr;
    }
    static engine::ui::Label* Quantity(ReplicatorUI& card) { return ResolveComponent<engine::ui::Label>(card.Owner(), card.QuantityText); }
    // Compares exactly, alpha included, so a colour partway through a blend would not pass.
    static bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

TEST_F(ConstructionWindowTest, OneCardSitsAtTheFirstLayoutThreeUseTheThirdAndTheGamePausesWhileOpen)
{
    Unlock(*combine);
    const bool touchBefore = TouchControls::Active;
    ConstructionsUI* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ability->IsWindowOpened());
    EXPECT_TRUE(window->IsShowed());
    EXPECT_TRUE(run->Context()->Resolve<TimeEntity>().IsPaused());
    EXPECT_FALSE(TouchControls::Active);
    ASSERT_EQ(window->CardCount(), 1u);
    ReplicatorUI* card = window->Card(combine);
    ASSERT_NE(card, nullptr);
    engine::Vec2 s = SpiderOnCanvas(*window);
    // Layouts are chosen by card count less one, and offsets within them by card order: one card
    // uses layout 0 and offset 0, three cards use layout 2 and offsets 0 to 2.
    const engine::Vec2 offset = window->ReplicatorPositions.at(0).Offset.at(0);
    EXPECT_NEAR(At(*card).x, s.x + offset.x, 1e-3);
    EXPECT_NEAR(At(*card).y, s.y + offset.y, 1e-3);
    Close();
    EXPECT_FALSE(ability->IsWindowOpened());
    EXPECT_FALSE(run->Context()->Resolve<TimeEntity>().IsPaused());
    // The layer must be on after closing, whatever it was before; the earlier state goes only into
    // the failure message.
    EXPECT_EQ(TouchControls::Active, true) << "shown again (it was " << touchBefore << ")";

    Unlock(*repair);
    Unlock(*turret);
    window = Open();
    ASSERT_EQ(window->CardCount(), 3u);
    s = SpiderOnCanvas(*window);
    // The offsets are handed out in this order, so card i must sit at offset i.
    const ReplicatorDescription* order[] = {combine, repair, turret};
    for (size_t i = 0; i < 3; ++i) {
        ReplicatorUI* c = window->Card(order[i]);
        ASSERT_NE(c, nullptr);
        const engine::Vec2 o = window->ReplicatorPositions.at(2).Offset.at(i);
        EXPECT_NEAR(At(*c).x, s.x + o.x, 1e-3) << i;
        EXPECT_NEAR(At(*c).y, s.y + o.y, 1e-3) << i;
    }
    // The same pointer after closing and opening again: the window keeps its cards and adds only
    // the two newly unlocked kinds.
    EXPECT_EQ(window->Card(combine), card) << "cards are made once";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(ConstructionWindowTest, ACostEqualToTheWalletShowsAvailableAndATapBuildsIt)
{
    Unlock(*combine);
    const ResourceTag* iron = Tag(*combine, 0, 0);
    // Exactly the price of the first build, the edge case: one unit less could not pay, and after
    // buying the wallet must read 0.
    wallet->Set(iron, combine->BuildCosts[0][0].Value);
    ConstructionsUI* window = Open();
    ASSERT_NE(window, nullptr);
    ReplicatorUI* card = window->Card(combine);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->CanBuy());
    ASSERT_NE(Amount(*card, 0), nullptr);
    EXPECT_EQ(Amount(*card, 0)->Text(), std::to_string(combine->BuildCosts[0][0].Value));
    EXPECT_TRUE(Same(Amount(*card, 0)->color, card->AvailableColor));
    EXPECT_EQ(Quantity(*card)->Text(), "0/" + std::to_string(combine->MaxReplicatorCount));

    card->OnClick();
    EXPECT_EQ(ability->Combine().ReplicatorCount(), 1);
    EXPECT_EQ((*wallet)[iron], 0);
    game->Frames(30);
    // No Close call was made, so the build itself has closed the window.
    EXPECT_FALSE(ability->IsWindowOpened()) << "a build closes the window";
}

TEST_F(ConstructionWindowTest, AKindAtItsLimitShowsTwoOfTwoInTheUnavailableColourAndATapIsRefused)
{
    Unlock(*combine);
    // The two builds and the text "2/2" below rest on this limit, so a change in the content stops
    // the test here with a clear reason.
    ASSERT_EQ(combine->MaxReplicatorCount, 2) << "the combine's content limit";
    ASSERT_NE(ability->Combine().Build({-20.0f, 0.0f}, *factory), nullptr);
    ASSERT_NE(ability->Combine().Build({-21.0f, 0.0f}, *factory), nullptr);
    // Enough of each resource in the second cost row, so the refusal below comes from the limit
    // and not from the price.
    for (const ResouceData& cost : combine->BuildCosts[1])
        wallet->Set(cost.Resource->ResourceTag, 100);
    ConstructionsUI* window = Open();
    ReplicatorUI* card = window ? window->Card(combine) : nullptr;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Quantity(*card)->Text(), "2/2");
    EXPECT_TRUE(Same(Quantity(*card)->color, card->UnavailableColor));
    EXPECT_TRUE(card->CanBuy()) << "affordable";
    card->OnClick();
    // The tap gets as far as the limit and is turned down with a log line. The window then stays
    // open and the count stays at 2, unlike after a successful build.
    EXPECT_EQ(log->Count("Cant build one more CombineReplicator"), 1u);
    game->Frames(10);
    EXPECT_TRUE(ability->IsWindowOpened());
    EXPECT_EQ(ability->Combine().ReplicatorCount(), 2);
}

TEST_F(ConstructionWindowTest, LayoutsAndCardsShorterThanTheirDataGiveOneLineAndNoUnseenCostIsSpent)
{
    Unlock(*combine);
    // Opened and closed once so that the window exists and its layouts can be edited; it is kept
    // between openings, so the edits still hold the next time.
    ConstructionsUI* window = Open();
    ASSERT_NE(window, nullptr);
    Close();
    window->ReplicatorPositions.resize(1);
    window->ReplicatorPositions[0].Offset.clear();
    // More costs than the card's widgets.
    const auto costs = combine->BuildCosts;
    // Taken by value, because the next line replaces the row it is read from.
    const ResouceData first = combine->BuildCosts[0][0];
    // Four costs against the card's three widgets, so one of them has no place to be shown.
    combine->BuildCosts[0] = {first, first, first, first};
    wallet->Set(first.Resource->ResourceTag, 1000);
    // A second card is needed here: with two cards the window asks for layout 1, and only layout 0
    // is left.
    Unlock(*repair);

    window = Open();
    // The descriptions are content shared with the run, so the costs go back before an ASSERT can
    // end the test early.
    combine->BuildCosts = costs;
    ASSERT_EQ(window->CardCount(), 2u);
    EXPECT_EQ(log->CountContaining("field 'ReplicatorPositions': no layout for 2 cards"), 1u);
    EXPECT_EQ(log->CountContaining("field 'PrefabUI.WalletResourceUI': 3 cost widgets for the 4 costs of CombineReplicator"), 1u);
    ReplicatorUI* card = window->Card(combine);
    ASSERT_NE(card, nullptr);
    // A card that cannot show all its costs refuses to sell, even with 1000 in the wallet and the
    // normal costs back in the description. The tap must therefore build nothing and leave the
    // 1000 untouched.
    EXPECT_FALSE(card->CanBuy());
    card->OnClick();
    EXPECT_EQ(ability->Combine().ReplicatorCount(), 0);
    EXPECT_EQ((*wallet)[first.Resource->ResourceTag], 1000);
    Close();

    // Now the layout for two cards exists but holds a single offset, so the report moves from the
    // list of layouts to the offsets inside one.
    window->ReplicatorPositions.resize(2);
    window->ReplicatorPositions[1].Offset = {{10.0f, 0.0f}};
    window = Open();
    EXPECT_EQ(log->CountContaining("field 'ReplicatorPositions[1].Offset': 1 offsets for 2 cards"), 1u);
}

} // namespace
} // namespace durnhold::replicatortest
