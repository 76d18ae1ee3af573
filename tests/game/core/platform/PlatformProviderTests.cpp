/*
 * Checks how platform providers are put into one slot per contract, driven by the application and
 * used by code that waits for them. A setup fills its slot once; a provider with a life cycle is
 * then initialised, updated with the scenes and shut down on the quitting notice. Preferences poll
 * the storage slot and load when it is filled. The overlay tests cover the callback list and where
 * the default provider's object is placed, which decides whether it outlives a scene change. Slots
 * are reached through static calls, yet the tests expect them empty at the start, so a filled slot
 * must not last into the next test.
 */
#include "game/core/platform/PlatformProvider.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/BaseOverlayProvider.h"
#include "game/core/platform/IActivityProvider.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/IStorageProvider.h"
#include "game/core/platform/PlatformProviderUpdater.h"
#include "game/core/preferences/IPreferencesStrategy.h"
#include "game/core/preferences/LoadPreferencesWhenPlatformInstanceIsInitialized.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/porting/sdk/DefaultOverlayProvider.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// Implements the storage contract and the life-cycle interface together. The counters tell a
// missing call from a repeated one, which a flag could not.
class FakeStorage final : public IStorageProvider, public IPlatformProvider {
public:
    void SetInformationProvider(StorageInformationDelegate callback) override { information = std::move(callback); }
    void Initialize() override { ++initialized; }
    void Update() override { ++updated; }
    void Shutdown() override { ++shutDown; }
    StorageInformationDelegate information;
    int initialized = 0, updated = 0, shutDown = 0;
};

// Has no life-cycle interface, so a setup must also accept a provider that cannot be initialised,
// updated or shut down.
class FakeActivity final : public IActivityProvider {};

// Always reports itself ready and stores nothing, so the number of loads depends only on when the
// caller decides to load.
class CountingStrategy final : public IPreferencesStrategy {
public:
    void SetString(std::string_view, std::string_view) override {}
    void SetInt(std::string_view, int) override {}
    std::string GetString(std::string_view, std::string_view d) override { return std::string(d); }
    int GetInt(std::string_view) override { return 0; }
    bool HasKey(std::string_view) override { return false; }
    void Save() override {}
    void Load() override { ++loads; }
    bool IsReady() override { return true; }
    int loads = 0;
};

class PlatformTest : public testing::DataFolderTest {
protected:
    engine::AppOptions Headless()
    {
        engine::AppOptions o;
        o.headless = true;
        return o;
    }
};

// A null setup counts as the first one and closes the slot: the real provider that follows is
// neither stored nor initialised, and only one creation line is logged for the two calls.
TEST_F(PlatformTest, TheFirstSetupOfAContractWinsEvenWithoutAProvider)
{
    engine::Application app(Headless());
    engine::ScopedCapture log;
    FakeStorage storage;
    PlatformStorage::SetupProvider(nullptr);
    PlatformStorage::SetupProvider(&storage);
    EXPECT_FALSE(PlatformStorage::HasPlatformInstance());
    EXPECT_EQ(storage.initialized, 0);
    EXPECT_EQ(log->Count("Creating provider "), 1u);

    // Another contract has its own slot.
    FakeActivity activity;
    PlatformActivity::SetupProvider(&activity);
    EXPECT_EQ(PlatformActivity::PlatformInstance(), &activity);
    // A later null does not clear a filled slot either.
    PlatformActivity::SetupProvider(nullptr);
    EXPECT_EQ(PlatformActivity::PlatformInstance(), &activity);
}

TEST_F(PlatformTest, AProviderIsInitialisedAtOnceUpdatedEveryFrameAndShutDownAtQuit)
{
    engine::Application app(Headless());
    FakeStorage storage;
    PlatformStorage::SetupProvider(&storage);
    // Checked before any frame has run, so initialising has to happen inside the setup call
    // itself.
    EXPECT_EQ(storage.initialized, 1);
    ASSERT_NE(PlatformProviderUpdater::Instance(), nullptr);
    EXPECT_EQ(PlatformProviderUpdater::Instance()->Owner().Name(), "StorageProviderUpdater");
    // The updater lives in the persistent scene, so unloading an ordinary scene does not stop the
    // updates.
    EXPECT_EQ(&PlatformProviderUpdater::Instance()->OwnerScene(), &app.Scenes().Persistent());

    app.Scenes().Update();
    app.Scenes().Update();
    EXPECT_EQ(storage.updated, 2);
    // Raising the notice by hand stands in for a real quit.
    app.OnQuitting.Raise();
    EXPECT_EQ(storage.shutDown, 1);
}

TEST_F(PlatformTest, PreferencesInStorageLoadOnlyOnceTheStorageProviderIsThere)
{
    engine::Application app(Headless());
    auto strategy = std::make_unique<CountingStrategy>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and the
    // count is still needed.
    CountingStrategy* counting = strategy.get();
    PreferencesGeneric::Install(std::move(strategy));
    engine::Scene& scene = app.Scenes().CreateScene("Boot", 0);
    auto& loader = scene.CreateObject("Loader").AddComponent<LoadPreferencesWhenPlatformInstanceIsInitialized>();

    // Three frames with an empty slot: the loader has to ask again each time without loading,
    // although the strategy says it is ready.
    for (int frame = 0; frame < 3; ++frame)
        app.Scenes().Update();
    EXPECT_FALSE(PlatformStorage::HasPlatformInstance());
    EXPECT_EQ(counting->loads, 0);
    EXPECT_TRUE(loader.Enabled()) << "it keeps asking while the slot is empty";

    FakeStorage storage;
    PlatformStorage::SetupProvider(&storage);
    // Two frames run after the setup, but only one load is expected: the loader disables itself
    // once it has loaded.
    app.Scenes().Update();
    app.Scenes().Update();
    EXPECT_EQ(counting->loads, 1);
    EXPECT_FALSE(loader.Enabled());
}

TEST_F(PlatformTest, OverlayCallbacksAreKeptOncePerOwnerAndRunOnlyWhileEnabled)
{
    engine::Application app(Headless());
    auto& provider = app.Scenes().Persistent().CreateObject("Overlay").AddComponent<BaseOverlayProvider>();
    // This provider is not put into a slot, so the test calls Initialize itself.
    provider.Initialize();
    int first = 0, second = 0;
    // Both owners hold the value 0 and differ only in address, so the callbacks must be kept by
    // address and not by the value behind it.
    const int ownerA = 0, ownerB = 0;
    // Three registrations from two owners leave two callbacks. Both of the first owner's callbacks
    // raise the same counter, so a duplicate would show as 2 after one trigger.
    provider.RegisterOverlayCallback(&ownerA, [&] { ++first; });
    provider.RegisterOverlayCallback(&ownerA, [&] { ++first; });
    provider.RegisterOverlayCallback(&ownerB, [&] { ++second; });
    EXPECT_EQ(provider.CallbackCount(), 2u);

    provider.TriggerCallbackForDebugging();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Disabling holds the callbacks back without removing them: after enabling again, the second
    // owner's callback runs without a new registration.
    provider.DisableOverlayCallbackForDebugging();
    EXPECT_FALSE(provider.IsCallbackEnabled());
    provider.TriggerCallbackForDebugging();
    EXPECT_EQ(first, 1);

    provider.EnableOverlayCallbackForDebugging();
    // From here only the second owner is left, so the next trigger takes second from 1 to 2 while
    // first stays at 1.
    provider.UnregisterOverlayCallback(&ownerA);
    provider.TriggerCallbackForDebugging();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(PlatformTest, TheDefaultOverlayGoesUnderThePortingTreeWhenThereIsOne)
{
    engine::Application app(Headless());
    engine::Scene& menu = app.Scenes().CreateScene("Menu", 1);
    engine::SceneObject& root = menu.CreateObject("[KORVENHALD] Porting");
    // The branch must exist before Init runs, since that is when the place for the provider's
    // object is chosen.
    engine::SceneObject& branch = menu.CreateObject("[6] Overlay", &root);
    engine::ScopedCapture log;
    DefaultOverlayProvider::Init(app.Scenes());
    EXPECT_TRUE(log->Contains("Using 'Default' version of 'IOverlayProvider' implementation."));
    EXPECT_TRUE(log->Contains("Creating provider DefaultOverlay Provider (DefaultOverlayProvider)"));
    ASSERT_EQ(branch.Children().size(), 1u);
    EXPECT_EQ(branch.Children()[0]->Name(), "DefaultOverlay Provider");
    ASSERT_TRUE(PlatformOverlay::HasPlatformInstance());
    EXPECT_TRUE(PlatformOverlay::PlatformInstance()->IsCallbackEnabled());
}

// Without the porting tree the provider used to sit in the first scene: its slot then pointed at a
// destroyed object after the first scene change.
TEST_F(PlatformTest, TheDefaultOverlaySurvivesSceneChangesWithoutThePortingTree)
{
    engine::Application app(Headless());
    engine::Scene& menu = app.Scenes().CreateScene("Menu", 1);
    DefaultOverlayProvider::Init(app.Scenes());
    // The scene that was open during Init is unloaded and the frame ended, so a provider placed in
    // it would be gone by the time of the check.
    app.Scenes().CreateScene("Game", 3);
    app.Scenes().Unload(menu);
    app.Scenes().EndOfFrame();
    ASSERT_TRUE(PlatformOverlay::HasPlatformInstance());
    PlatformOverlay::PlatformInstance()->TriggerCallbackForDebugging();

    // A provider whose object is destroyed reads as none rather than as a dangling pointer.
    auto* component = dynamic_cast<engine::Component*>(PlatformOverlay::PlatformInstance());
    // The slot hands out the overlay interface, so a cross-cast to the component is needed to
    // reach the object to destroy. The assertion stops the test before a null is used.
    ASSERT_NE(component, nullptr);
    app.Scenes().Persistent().Destroy(component->Owner());
    app.Scenes().EndOfFrame();
    EXPECT_FALSE(PlatformOverlay::HasPlatformInstance());
    app.Scenes().Update(); // the updater skips it
}

} // namespace
} // namespace durnhold
