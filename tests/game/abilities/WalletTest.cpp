// The wallet: amounts by kind, the queue of credits grouped from each announcement and applied one per
// cooldown, the HUD's widgets and the F11 cheat, and a credit's popup.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameAssetTypes.h"
#include "game/abilities/wallet/BeautyPickupUI.h"
#include "game/abilities/wallet/PlayerDraggingWalletEntity.h"
#include "game/abilities/wallet/PlayerWalletDescription.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/core/data/Tag.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/time/TimeEntity.h"
#include "game/screens/wallet/PlayerWalletView.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "tests/game/core/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using durnhold::DraggingResourceDescription;
using durnhold::PlayerWalletEntity;
using durnhold::ResourcePickData;
using durnhold::ResourceTag;
using durnhold::ScrapProvider;

// Each description points at a tag stored in the same object, so a `Kinds` must stay where it was
// built: a copy's descriptions would still point into the original. The tests need both because
// the wallet keeps amounts by tag while credits are queued by description.
struct Kinds {
    Kinds()
    {
        a.ResourceTag = &tagA;
        b.ResourceTag = &tagB;
    }
    ResourceTag tagA, tagB;
    DraggingResourceDescription a, b;
};

TEST(PlayerWalletEntity, AKindNeverWrittenReadsZeroAndEveryWriteIsAnnounced)
{
    PlayerWalletEntity wallet;
    Kinds k;
    std::vector<std::pair<const ResourceTag*, int>> changes;
    auto c = wallet.OnResourceChanged.AddScoped([&](const ResourceTag* tag, int amount) { changes.emplace_back(tag, amount); });
    EXPECT_EQ(wallet[&k.tagA], 0);
    // Unlike `operator[]` of a `std::map`, the wallet's read must not insert a zero entry for the
    // tag just asked for.
    EXPECT_TRUE(wallet.Resources().empty()) << "reading adds nothing";
    wallet.Set(&k.tagA, 4);
    wallet.Set(&k.tagA, 4);
    wallet.Set(&k.tagB, -3);
    EXPECT_EQ(changes, (std::vector<std::pair<const ResourceTag*, int>>{{&k.tagA, 4}, {&k.tagA, 4}, {&k.tagB, -3}}))
        << "an equal write is announced too, and the wallet sets no bound";
    // An empty optional tells the caller that nothing was waiting. The count below stays at the
    // three writes above, so popping from an empty queue announces no change either.
    EXPECT_FALSE(wallet.PopOrder().has_value()) << "an empty queue credits nothing";
    EXPECT_EQ(changes.size(), 3u);
}

// The crediting ability without a popup canvas, stepped with the clock.
struct Crediting {
    // The clock is reset first so that the times a test records count from zero. A's amount is set
    // to 0 before a test can subscribe, so that write never shows up among the recorded credits.
    // The null argument is the popup canvas: crediting has to work without one.
    Crediting()
    {
        engine::Time::Reset();
        wallet.Set(&k.tagA, 0);
        ability.Inject(wallet, scrap, description, nullptr);
        ability.Initialize();
    }
    // Disposal comes before the members go. A test may already have disposed the ability itself,
    // as `AfterDisposalAnnouncementsQueueNothing` does, so a second `Dispose` has to be harmless.
    ~Crediting()
    {
        ability.Dispose();
        engine::Time::Reset();
    }
    // One physics step of 0.02 s.
    void Step()
    {
        // The clock moves before the tick, so the first tick sees 0.02 s and not 0. The expected
        // credit times below rest on this order.
        engine::Time::BeginFrame(engine::Time::FixedDeltaTime);
        ability.FixedTick();
    }
    Kinds k;
    PlayerWalletEntity wallet;
    ScrapProvider scrap;
    durnhold::PlayerWalletDescription description;
    // Declared last and therefore destroyed first, while the wallet, the scrap provider and the
    // description it was given still exist.
    durnhold::PlayerDraggingWalletEntity ability;
};

TEST(PlayerDraggingWalletEntity, AnnouncementsAreGroupedByKindAndCreditedHalfASecondApartInOrder)
{
    Crediting c;
    // Grouping stays within one announcement. {a, a} becomes one credit of 2; {a, b} becomes a
    // credit of 1 for each, and its a is not merged into the 2 already waiting; the empty list
    // queues nothing. That makes three credits.
    c.scrap.NotifyScrap(ScrapProvider::ResourceList{&c.k.a, &c.k.a});
    c.scrap.NotifyScrap(ScrapProvider::ResourceList{&c.k.a, &c.k.b});
    c.scrap.NotifyScrap(ScrapProvider::ResourceList{});
    ASSERT_EQ(c.wallet.ResourcesOrder().size(), 3u);
    const std::vector<std::pair<const DraggingResourceDescription*, int>> queued{{&c.k.a, 2}, {&c.k.a, 1}, {&c.k.b, 1}};
    for (std::size_t i = 0; i < queued.size(); ++i) {
        EXPECT_EQ(c.wallet.ResourcesOrder()[i].Resource, queued[i].first);
        EXPECT_EQ(c.wallet.ResourcesOrder()[i].Value, queued[i].second);
        EXPECT_FALSE(c.wallet.ResourcesOrder()[i].ChangerName.has_value());
    }
    std::vector<std::pair<double, int>> credits; // when, and A's amount then
    // The callback reads A's amount from the wallet and ignores the one passed in, which also
    // checks that the wallet already holds the new amount when it announces it.
    auto watch = c.wallet.OnResourceChanged.AddScoped([&](const ResourceTag*, int) {
        credits.emplace_back(engine::Time::TimeSinceLevelLoad(), c.wallet[&c.k.tagA]);
    });
    // 80 steps of 0.02 s are 1.6 s. The third credit is due at 0.02 + 0.52 + 0.52 = 1.06 s, which
    // leaves time for an unwanted fourth one to show.
    for (int i = 0; i < 80; ++i)
        c.Step();
    ASSERT_EQ(credits.size(), 3u);
    EXPECT_NEAR(credits[0].first, 0.02, 1e-6) << "the first step credits at once";
    // The first credit falls at 0.02 s and its half second is over at 0.52 s, but the step at that
    // moment does not credit yet. The next step, at 0.54 s, does: 26 steps after the first.
    EXPECT_NEAR(credits[1].first - credits[0].first, 0.52, 1e-6) << "the first step after the half second";
    EXPECT_NEAR(credits[2].first - credits[1].first, 0.52, 1e-6);
    EXPECT_EQ(credits[0].second, 2);
    // A holds 2 + 1 after the second credit. The third one is B's, so it leaves A alone and is
    // checked through B's own amount.
    EXPECT_EQ(credits[1].second, 3);
    EXPECT_EQ(c.wallet[&c.k.tagB], 1);
}

TEST(PlayerDraggingWalletEntity, ANamedCreditHoldsTheNextOneASecond)
{
    Crediting c;
    // The name given here is what lengthens the wait, and it delays the credit that follows, not
    // its own. The named credit lands at 0.02 s and the unnamed one at 1.04 s, 51 steps later,
    // well inside the 1.6 s that are run.
    c.wallet.Add(&c.k.a, 5, durnhold::LocalizedString("UI/Replicator"));
    c.wallet.Add(&c.k.b, 1);
    std::vector<double> when;
    auto watch = c.wallet.OnResourceChanged.AddScoped([&](const ResourceTag*, int) { when.push_back(engine::Time::TimeSinceLevelLoad()); });
    for (int i = 0; i < 80; ++i)
        c.Step();
    ASSERT_EQ(when.size(), 2u);
    EXPECT_NEAR(when[1] - when[0], 1.02, 1e-6);
    EXPECT_EQ(c.wallet[&c.k.tagA], 5);
}

TEST(PlayerDraggingWalletEntity, AfterDisposalAnnouncementsQueueNothing)
{
    Crediting c;
    // The scrap provider lives on and still announces; the disposed ability must no longer be
    // listening and turning the announcement into an order.
    c.ability.Dispose();
    c.scrap.NotifyScrap(ScrapProvider::ResourceList{&c.k.a});
    EXPECT_TRUE(c.wallet.ResourcesOrder().empty());
}

// The HUD's wallet over the game's widgets, and a popup, in a running application.
class WalletSceneTest : public ::testing::Test, public audiotest::AudioFixture {
protected:
    // The asset types are registered and the registry made the main one before anything is loaded.
    // `ShortAccess` is shared by the whole process, so it is reset here and again in the
    // destructor: build settings altered by one test must not reach the next.
    WalletSceneTest() : registry(dir.Path())
    {
        durnhold::RegisterGameAssetTypes(registry);
        engine::assets::AssetRegistry::SetMain(&registry);
        durnhold::ShortAccess::Reset();
        dir.Write("Resources/BuildSettings.json", R"({"$type": "BuildSettings", "CheatsEnable": false})");
        dir.Write("Tags/A.json", R"({"$type": "ResourceTag"})");
        dir.Write("Tags/B.json", R"({"$type": "ResourceTag"})");
        dir.Write("Data/A.json", R"({"$type": "DraggingResourceDescription", "ResourceTag": "Tags/A"})");
        dir.Write("Data/B.json", R"({"$type": "DraggingResourceDescription", "ResourceTag": "Tags/B"})");
        // `ValuesTexts` ties a description to the child that shows it by that child's name.
        // `Amount` and `Shown` look widgets up by the same paths, such as "Wallet/A/Amount", so
        // renaming an object here breaks them too.
        dir.Write("Templates/Wallet.json", R"({"$type": "Template", "Name": "Wallet", "Components": [
            {"$type": "PlayerWalletView", "ValuesTexts": [{"Resource": "Data/A", "ResourceUI": "A"}, {"Resource": "Data/B", "ResourceUI": "B"}]}],
          "Children": [
            {"Name": "A", "Components": [{"$type": "PlayerWalletResourceUI"}], "Children": [{"Name": "Amount", "Components": [{"$type": "Label"}]}]},
            {"Name": "B", "Components": [{"$type": "PlayerWalletResourceUI"}], "Children": [{"Name": "Amount", "Components": [{"$type": "Label"}]}]}]})");
        dir.Write("Templates/Popup.json", R"({"$type": "Template", "Name": "Popup", "Components": [{"$type": "RectTransform"}, {"$type": "BeautyPickupUI"}],
          "Children": [{"Name": "Value", "Components": [{"$type": "Label"}]}, {"Name": "Changer", "Components": [{"$type": "Label"}]}]})");
        scene = &App().Scenes().CreateScene("Game", 3);
        App().Scenes().SetActive(*scene);
        // Loaded once the files above are written. The tag inside each description is the key the
        // tests use to read and write the wallet.
        a = registry.Load<DraggingResourceDescription>("Data/A");
        b = registry.Load<DraggingResourceDescription>("Data/B");
    }
    ~WalletSceneTest() override
    {
        // The scenes go first, while the wallet and the registry are still there: the view holds a
        // pointer to the wallet, and both are members that are destroyed after this body has run.
        App().Scenes().UnloadAll();
        durnhold::ShortAccess::Reset();
        // The main registry is a pointer to a member of this fixture and would dangle if it were
        // left set.
        engine::assets::AssetRegistry::SetMain(nullptr);
        engine::input::InputSystem::Main().Reset();
    }
    durnhold::PlayerWalletView& MakeView()
    {
        engine::SceneObject& o = engine::templates::Instantiate(*registry.Load<engine::templates::Template>("Templates/Wallet"), *scene);
        auto* view = o.GetComponent<durnhold::PlayerWalletView>();
        // The wallet is handed over right after instantiation, before the test runs a frame. The
        // view gets its address, so the wallet has to outlive the scene.
        view->Inject(&wallet);
        return *view;
    }
    std::string Amount(const char* widget) const
    {
        // A wrong path gives "?", so the test fails on a readable comparison instead of on a null
        // pointer.
        engine::SceneObject* o = scene->Find(std::string("Wallet/") + widget + "/Amount");
        return o ? o->GetComponent<engine::ui::Label>()->Text() : "?";
    }
    // The result of `Find` is used unchecked, which relies on it returning inactive objects too: a
    // hidden widget is found and reports false.
    bool Shown(const char* widget) const { return scene->Find(std::string("Wallet/") + widget)->ActiveSelf(); }
    // Press and release each get their own input update and frame, so the key is up again
    // afterwards and a second call counts as a new press. The keyboard is added on the first call
    // and found again on later ones.
    void PressF11()
    {
        auto& input = engine::input::InputSystem::Main();
        engine::input::InputDevice* keyboard = input.FirstDevice(engine::input::DeviceLayout::Keyboard);
        if (!keyboard)
            keyboard = &input.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
        // The application of this fixture does not update the input itself.
        input.QueueValue(keyboard->Id(), SDL_SCANCODE_F11, {1.0f, 0.0f});
        input.Update();
        Frames(1);
        input.QueueValue(keyboard->Id(), SDL_SCANCODE_F11, {0.0f, 0.0f});
        input.Update();
        Frames(1);
    }

    // The directory is declared before the registry because the registry is constructed from its
    // path.
    testsupport::TempDir dir;
    engine::assets::AssetRegistry registry;
    engine::Scene* scene = nullptr;
    PlayerWalletEntity wallet;
    const DraggingResourceDescription* a = nullptr;
    const DraggingResourceDescription* b = nullptr;
};

TEST_F(WalletSceneTest, TheHudShowsEachListedKindFromItsFirstAmount)
{
    MakeView();
    Frames(1);
    EXPECT_FALSE(Shown("A")) << "hidden until its first amount";
    wallet.Set(a->ResourceTag, 7);
    EXPECT_TRUE(Shown("A"));
    EXPECT_EQ(Amount("A"), "7");
    EXPECT_FALSE(Shown("B"));
    ResourceTag unlisted;
    wallet.Set(&unlisted, 3); // credited, not shown here
    EXPECT_EQ(Amount("A"), "7");
}

TEST_F(WalletSceneTest, F11AddsTwoHundredOfEachListedKindOnlyWithCheatsOn)
{
    MakeView();
    Frames(1);
    int changes = 0;
    auto watch = wallet.OnResourceChanged.AddScoped([&](const ResourceTag*, int) { ++changes; });
    PressF11();
    EXPECT_EQ(changes, 0) << "the shipped build has cheats off";
    EXPECT_EQ(wallet[a->ResourceTag], 0);
    ASSERT_NE(durnhold::ShortAccess::Build(), nullptr);
    // The view is the same one that ignored the first press, so the setting has to be looked up
    // when the key is pressed, not remembered from the start.
    durnhold::ShortAccess::Build()->CheatsEnable = true;
    PressF11();
    // No crediting ability runs in this fixture, so a queued credit would never be applied. Both
    // changes being there right after the press shows that the cheat writes the amounts directly,
    // each going from 0 to 200.
    EXPECT_EQ(changes, 2) << "each kind with its own change";
    EXPECT_EQ(wallet[a->ResourceTag], 200);
    EXPECT_EQ(wallet[b->ResourceTag], 200);
    EXPECT_EQ(Amount("B"), "200");
    // An update without queued values, then more frames: the press must not be seen a second time.
    engine::input::InputSystem::Main().Update();
    Frames(3);
    EXPECT_EQ(changes, 2) << "once per press";
}

TEST_F(WalletSceneTest, APopupFollowsTheMovingSpiderAndEndsItsFlightDuringAPause)
{
    engine::SceneObject& canvas = scene->CreateObject("Canvas");
    auto& popupObject = engine::templates::Instantiate(*registry.Load<engine::templates::Template>("Templates/Popup"), *scene, &canvas);
    auto* popup = popupObject.GetComponent<durnhold::BeautyPickupUI>();
    // Turns false once the popup is destroyed, which is how the test sees the end of the flight.
    // The raw pointer could not be asked safely by then.
    engine::Ref<durnhold::BeautyPickupUI> ref(popup);
    engine::Vec2 spider{100.0f, 50.0f};
    // A function is passed, not a position, so the popup can ask again while it flies. It reads
    // the local variable by reference, and changing that variable below is what moves the Spider.
    popup->SetSpiderPosition([&spider] { return spider; });
    // The empty optional is the producer's name and 3 is the amount, which the labels checked
    // below show as a hidden "Changer" and the text "3".
    ResourcePickData data{a, std::nullopt, 3};
    popup->Init(data, 60.0f, 1.2f);
    auto* rect = popupObject.GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(scene->Find("Canvas/Popup/Value")->GetComponent<engine::ui::Label>()->Text(), "3");
    EXPECT_FALSE(scene->Find("Canvas/Popup/Changer")->ActiveSelf()) << "no producer named";
    Frames(10);
    // The Spider moves in mid-flight. x has to match the new position exactly, while y is the new
    // height plus the rise so far, so it is only compared as greater than -20.
    spider = {300.0f, -20.0f};
    Frames(2);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition.x, 300.0f) << "over the Spider where it is now";
    EXPECT_GT(rect->AnchoredPosition.y, -20.0f) << "and risen above it";
    // At scale 0 the scaled clock stands still, so the flight can end only if it runs on unscaled
    // time. The 1.3 s that follow are by themselves longer than the 1.2 given to `Init`.
    engine::Time::SetTimeScale(0.0f); // paused
    Seconds(1.3f);
    EXPECT_FALSE(ref) << "the flight ended during the pause";
    // The scale belongs to the whole process, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// Calls to the position function serve as the sign of life here: a flight that is still running
// keeps asking where the Spider is.
TEST_F(WalletSceneTest, ADestroyedPopupStopsFlying)
{
    auto& popupObject = engine::templates::Instantiate(*registry.Load<engine::templates::Template>("Templates/Popup"), *scene);
    auto* popup = popupObject.GetComponent<durnhold::BeautyPickupUI>();
    int asked = 0;
    popup->SetSpiderPosition([&asked] {
        ++asked;
        return engine::Vec2{};
    });
    popup->Init(ResourcePickData{a, std::nullopt, 1}, 60.0f, 1.2f);
    Frames(3);
    scene->Destroy(popupObject);
    Frames(1);
    // Taken one frame after the destruction, so that calls made while the popup was still being
    // removed do not count against it.
    const int before = asked;
    Frames(30);
    EXPECT_EQ(asked, before) << "nothing runs for a popup that is gone";
}

} // namespace
