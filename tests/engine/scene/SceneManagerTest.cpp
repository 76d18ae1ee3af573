/*
 * Drives a SceneManager through loads, unloads, cancelled loads and asset releases, and checks in
 * which order services and objects are made, injected and ended. Scene files are written as JSON
 * to a temporary folder, read through the asset registry, and turned into objects whose services
 * come from a container per scene, under one project container. Services and components append to
 * one event list, which the tests compare to prove the order. Asynchronous loads and unloads
 * finish only when Pass plays a frame, while LoadScene needs none. The last test builds its scenes
 * by hand, without files or containers.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/Installer.h"
#include "engine/scene/SceneAssetTypes.h"
#include "engine/scene/SceneData.h"
#include "engine/templates/ComponentRegistry.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AsyncOperation;
using engine::LoadSceneMode;
using engine::Scene;

// Shared record of what happened, in order. The fixture empties it for each test, and some tests
// clear it again to look at one stretch alone.
std::vector<std::string> g_Events;

struct Service {
    std::string name;
    ~Service() { g_Events.push_back("freed " + name); }
};

// Records its frames and its end. Tests find "disposed" in the record without having resolved a
// Ticker, so the container makes the bound one itself.
struct Ticker : engine::di::ITickable, engine::di::IDisposable {
    int ticks = 0;
    void FrameTick() override { ++ticks; }
    void Dispose() override { g_Events.push_back("disposed"); }
};

class Marker : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Marker)
    template <class V>
    void Describe(V&) {}
};

// Notes, when created, what it was given; when destroyed, it still reads its service.
class Probe : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Probe)
    std::string Tag;
    Service* service = nullptr;
    Marker* marker = nullptr;
    bool injectedBeforeCreated = false;

    template <class V>
    void Describe(V& v) { v("Tag", Tag); }
    // The service is required, the marker optional: Game has no Marker in its hierarchy, so its
    // probe gets null.
    void Inject(Service& s, Marker* m)
    {
        service = &s;
        marker = m;
    }

protected:
    void OnCreated() override
    {
        injectedBeforeCreated = service != nullptr;
        g_Events.push_back("created " + Tag);
    }
    // Reading the name here is only valid while the service still lives: a container that freed
    // its services before the objects were destroyed would leave a dangling pointer.
    void OnDestroyed() override { g_Events.push_back("destroyed " + Tag + " with " + (service ? service->name : "none")); }
};

class TestInstaller : public engine::Installer {
public:
    DURN_DESCRIBABLE(TestInstaller)
    std::string Name = "unnamed";
    template <class V>
    void Describe(V& v) { v("Name", Name); }

    void InstallBindings(engine::di::Container& c, Scene* scene) override
    {
        // The factory captures a copy of the name instead of this, so it doesn't depend on how
        // long the installer lives.
        const std::string name = Name;
        c.Bind<Service>().FromMethod([name](engine::di::Container&) {
            auto made = std::make_shared<Service>();
            made->name = name;
            return made;
        });
        c.Bind<Ticker>();
        if (scene)
            c.Bind<Marker>().FromComponentInHierarchy(*scene);
    }
};

class ThrowingInstaller : public engine::Installer {
public:
    DURN_DESCRIBABLE(ThrowingInstaller)
    template <class V>
    void Describe(V&) {}
    void InstallBindings(engine::di::Container&, Scene*) override { throw std::runtime_error("no room"); }
};

// Probe comes before the Marker that its injection asks for, and that Marker is nested, so the
// lookup works only if the whole tree exists before anything is injected.
const char* MenuScene = R"({ "$type": "SceneData", "Installers": [ { "$type": "TestInstaller", "Name": "menu" } ],
  "Objects": [
    { "Name": "Probe", "Components": [ { "$type": "Probe", "Tag": "first" } ] },
    { "Name": "Hidden", "Active": false, "Components": [ { "$type": "Probe", "Tag": "hidden" } ] },
    { "Name": "Holder", "Children": [ { "Name": "Mark", "Components": [ { "$type": "Marker" } ] } ] }
  ] })";

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() : assets(dir.Path())
    {
        g_Events.clear();
        // The main registry is global and points at this fixture's member, which is why the
        // destructor sets it back to null.
        engine::templates::ComponentRegistry::SetMain(&components);
        components.Register<Probe>();
        components.Register<Marker>();
        engine::RegisterSceneAssetTypes(assets);
        assets.RegisterType<TestInstaller>();
        assets.RegisterType<ThrowingInstaller>();
        dir.Write("Scenes/Boot.json", R"({ "$type": "SceneData" })");
        dir.Write("Scenes/Menu.json", MenuScene);
        dir.Write("Scenes/Loading.json", R"({ "$type": "SceneData", "Objects": [ { "Name": "Spinner" } ] })");
        dir.Write("Scenes/Game.json", R"({ "$type": "SceneData", "Installers": [ { "$type": "TestInstaller", "Name": "game" } ],
          "Objects": [ { "Name": "Probe", "Components": [ { "$type": "Probe", "Tag": "game" } ] } ] })");
        // Cut off in the middle, so it can't be parsed. Missing is on the build list too but gets
        // no file: two different causes for the same refusal.
        dir.Write("Scenes/Broken.json", R"({ "$type": "SceneData", "Objects": [ )");
        // In both lists the bad entry stands before a good one, which shows whether the load goes
        // on after a failure.
        dir.Write("Scenes/Faulty.json", R"({ "$type": "SceneData",
          "Installers": [ { "$type": "ThrowingInstaller" }, { "$type": "TestInstaller", "Name": "faulty" } ],
          "Objects": [ { "Name": "Odd", "Components": [ { "$type": "Nowhere" }, { "$type": "Probe", "Tag": "odd" } ] } ] })");
        scenes.SetContent(&assets);
        scenes.SetProjectContext(&project);
        // The position in this list is the build index, from Boot at 0 to Faulty at 6; requests
        // use the name without its folder.
        scenes.SetBuildList({"Scenes/Boot", "Scenes/Menu", "Scenes/Loading", "Scenes/Game", "Scenes/Broken", "Scenes/Missing",
                             "Scenes/Faulty"});
    }
    ~SceneManagerTest() override
    {
        // The tests' handlers hold their locals: none may hear the unloads below.
        scenes.OnSceneLoaded.Clear();
        scenes.OnSceneUnloaded.Clear();
        scenes.OnActiveSceneChanged.Clear();
        // Unloading runs component hooks and disposes containers, so it comes while the project
        // container, the assets and the component registry are still alive.
        scenes.UnloadAll();
        engine::templates::ComponentRegistry::SetMain(nullptr);
    }

    // Plays whole frames, Update and then EndOfFrame. Asynchronous loads, unloads and asset
    // releases make their progress here, so a scene asked for is not in the loaded list until a
    // pass has run.
    void Pass(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            scenes.Update();
            scenes.EndOfFrame();
        }
    }

    // Gives null both for an unknown path and for an object without a Probe, so callers assert
    // before they use it.
    static Probe* ProbeOf(Scene& scene, const std::string& path)
    {
        engine::SceneObject* object = scene.Find(path);
        return object ? object->GetComponent<Probe>() : nullptr;
    }

    // Members are built from top to bottom and destroyed in reverse: assets needs the path of dir,
    // and scenes, which was given pointers to project and assets, goes first.
    testsupport::TempDir dir;
    engine::assets::AssetRegistry assets;
    engine::templates::ComponentRegistry components;
    engine::di::Container project{"Project"};
    engine::SceneManager scenes;
};

TEST_F(SceneManagerTest, TheBuildListNamesScenesAndAnUnreadableSceneIsRefusedByName)
{
    EXPECT_EQ(scenes.BuildIndexOf("Boot"), 0);
    EXPECT_EQ(scenes.BuildIndexOf("Menu"), 1);
    EXPECT_EQ(scenes.BuildIndexOf("Loading"), 2);
    EXPECT_EQ(scenes.BuildIndexOf("Game"), 3);
    EXPECT_EQ(scenes.BuildIndexOf("Credits"), -1);
    EXPECT_EQ(scenes.SceneNameAt(3), "Game");
    EXPECT_EQ(scenes.SceneNameAt(-1), "");
    EXPECT_EQ(scenes.SceneNameAt(42), "");

    engine::ScopedCapture log;
    EXPECT_EQ(scenes.LoadSceneAsync("Credits"), nullptr);
    EXPECT_TRUE(log->Contains("Scene \"Credits\" is not in the build list"));
    EXPECT_EQ(scenes.LoadSceneAsync("Broken"), nullptr);
    EXPECT_TRUE(log->Contains("Scene \"Broken\" could not be read"));
    EXPECT_EQ(scenes.LoadSceneAsync("Missing"), nullptr);
    EXPECT_TRUE(log->Contains("Scene \"Missing\" could not be read"));
    // Index 17 is past the seven entries. All four refusals return null at once and leave no
    // operation pending.
    EXPECT_EQ(scenes.LoadSceneAsync(17), nullptr);
    EXPECT_EQ(scenes.PendingOperations(), 0u);
    EXPECT_TRUE(scenes.Loaded().empty());

    auto byIndex = scenes.LoadSceneAsync(2);
    ASSERT_NE(byIndex, nullptr);
    Pass(2);
    ASSERT_NE(scenes.Find("Loading"), nullptr);
    EXPECT_EQ(scenes.Find("Loading")->BuildIndex(), 2);
}

TEST_F(SceneManagerTest, AHeldLoadStandsAtNinetyPercentUntilItsActivationIsAllowed)
{
    ASSERT_NE(scenes.LoadScene("Menu"), nullptr);
    std::vector<std::string> order;
    scenes.OnSceneLoaded.Add([&](Scene& s) { order.push_back("loaded " + s.Name()); });

    auto load = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    // The hold is set before the first pass, so that the load has no chance to activate. One pass
    // brings it to 0.9, and further passes change nothing.
    load->SetAllowSceneActivation(false);
    load->Completed.Add([&](AsyncOperation& op) { order.push_back("completed " + op.SceneName()); });
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);

    Pass();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    Pass(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(scenes.Find("Game"), nullptr);

    load->SetAllowSceneActivation(true);
    Pass();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    ASSERT_NE(scenes.Find("Game"), nullptr);
    EXPECT_EQ(scenes.Active()->Name(), "Menu") << "an additive load leaves the active scene alone";
    // The manager's event comes before the operation's own, so by the time Completed runs, the
    // listeners of OnSceneLoaded have seen the scene.
    EXPECT_EQ(order, (std::vector<std::string>{"loaded Game", "completed Game"}));
    Pass(3);
    EXPECT_EQ(order.size(), 2u) << "completed once";
}

TEST_F(SceneManagerTest, LoadsActivateInTheOrderAskedSoAHeldLoadKeepsLaterOnesWaiting)
{
    ASSERT_NE(scenes.LoadScene("Menu"), nullptr);
    auto first = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    first->SetAllowSceneActivation(false);
    auto second = scenes.LoadSceneAsync("Loading", LoadSceneMode::Additive);
    Pass(4);
    // The second load is ready, at 0.9, but activation goes in the order of the requests. Once the
    // first is allowed, one pass activates both.
    EXPECT_FLOAT_EQ(second->Progress(), 0.9f);
    EXPECT_FALSE(second->IsDone());

    first->SetAllowSceneActivation(true);
    Pass();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    ASSERT_EQ(scenes.Loaded().size(), 3u);
    EXPECT_EQ(scenes.Loaded()[1]->Name(), "Game");
    EXPECT_EQ(scenes.Loaded()[2]->Name(), "Loading");
}

TEST_F(SceneManagerTest, ACancelledHeldLoadMakesNoSceneAndNoLongerKeepsLaterLoadsWaiting)
{
    ASSERT_NE(scenes.LoadScene("Menu"), nullptr);
    int completed = 0;
    auto held = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    held->SetAllowSceneActivation(false);
    held->Completed.Add([&](AsyncOperation&) { ++completed; });
    auto behind = scenes.LoadSceneAsync("Loading", LoadSceneMode::Additive);
    Pass(3);
    EXPECT_FALSE(behind->IsDone()) << "held up behind the first";

    // CancelLoad is true only for the call that drops a waiting load: a repeat, a finished load
    // and an operation that is no load give false.
    EXPECT_TRUE(scenes.CancelLoad(*held));
    EXPECT_FALSE(scenes.CancelLoad(*held)) << "once";
    EXPECT_TRUE(held->IsCancelled());
    held->SetAllowSceneActivation(true); // too late: a cancelled load stays dropped
    Pass();
    EXPECT_TRUE(behind->IsDone());
    // A cancelled load stays not done and raises no Completed, so code that waits for it has to
    // look at IsCancelled as well.
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(scenes.Find("Game"), nullptr);
    Pass(3);
    EXPECT_EQ(scenes.Find("Game"), nullptr);

    EXPECT_FALSE(scenes.CancelLoad(*behind)) << "a load already done";
    auto release = scenes.UnloadUnusedAssets();
    EXPECT_FALSE(scenes.CancelLoad(*release)) << "not a load";
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryLoadedSceneAndBecomesActive)
{
    ASSERT_NE(scenes.LoadScene("Menu"), nullptr);
    ASSERT_NE(scenes.LoadScene("Game", LoadSceneMode::Additive), nullptr);
    std::vector<std::string> changes;
    scenes.OnActiveSceneChanged.Add([&](Scene* from, Scene* to) { changes.push_back((from ? from->Name() : "none") + ">" + to->Name()); });
    scenes.OnSceneUnloaded.Add([&](Scene& s) { changes.push_back("unloaded " + s.Name()); });

    auto load = scenes.LoadSceneAsync("Loading");
    Pass(2);
    ASSERT_TRUE(load->IsDone());
    ASSERT_EQ(scenes.Loaded().size(), 1u);
    EXPECT_EQ(scenes.Active()->Name(), "Loading");
    // The scenes go in reverse order of loading. They are gone before the new one becomes active,
    // so the handler gets null for the scene it came from.
    EXPECT_EQ(changes, (std::vector<std::string>{"unloaded Game", "unloaded Menu", "none>Loading"}));
    // Both containers ended their services before their objects went.
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "disposed"), 2);
}

TEST_F(SceneManagerTest, SceneObjectsAreAllMadeAndInjectedFromTheSceneContainerBeforeAnyHandlerRuns)
{
    Scene* menu = scenes.LoadScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(scenes.Active(), menu);
    ASSERT_NE(menu->Context(), nullptr);
    EXPECT_EQ(menu->Context()->Parent(), &project);

    Probe* probe = ProbeOf(*menu, "Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Tag, "first");
    ASSERT_NE(probe->service, nullptr);
    EXPECT_EQ(probe->service->name, "menu") << "the installer's field from the scene file";
    EXPECT_TRUE(probe->injectedBeforeCreated);
    ASSERT_NE(probe->marker, nullptr) << "a hierarchy binding sees objects listed after the one being injected";
    EXPECT_EQ(probe->marker, menu->Find("Holder/Mark")->GetComponent<Marker>());

    Probe* hidden = ProbeOf(*menu, "Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(menu->Find("Hidden")->ActiveSelf());
    EXPECT_NE(hidden->service, nullptr) << "inactive objects are injected too";
    EXPECT_EQ(g_Events, (std::vector<std::string>{"created first"})) << "an inactive object runs no handler";

    ASSERT_EQ(menu->Roots().size(), 3u);
    EXPECT_EQ(menu->Roots()[0]->Name(), "Probe");
    EXPECT_EQ(menu->Roots()[2]->Name(), "Holder");

    // Resolve gives the same ticker that the container drives. LoadScene worked without a pass, so
    // the count starts at 0 and three passes make it exactly 3.
    Ticker& ticker = menu->Context()->Resolve<Ticker>();
    Pass(3);
    EXPECT_EQ(ticker.ticks, 3) << "scene containers tick every frame";
}

TEST_F(SceneManagerTest, ClosingASceneEndsItsServicesThenDestroysItsObjectsThenFreesTheServices)
{
    ASSERT_NE(scenes.LoadScene("Menu"), nullptr);
    ASSERT_NE(scenes.LoadScene("Game", LoadSceneMode::Additive), nullptr);
    g_Events.clear();
    auto unload = scenes.UnloadSceneAsync(*scenes.Find("Game"));
    ASSERT_NE(unload, nullptr);
    EXPECT_NE(scenes.Find("Game"), nullptr) << "unloaded in the next pass";
    Pass();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(scenes.Find("Game"), nullptr);
    // Dispose runs while the objects still exist, the probe can still read its service's name, and
    // the service is freed last.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"disposed", "destroyed game with game", "freed game"}));
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneHandsOverAndTheLastSceneStays)
{
    Scene* menu = scenes.LoadScene("Menu");
    Scene* game = scenes.LoadScene("Game", LoadSceneMode::Additive);
    ASSERT_TRUE(menu && game);
    ASSERT_TRUE(scenes.SetActive(*game));

    auto unload = scenes.UnloadSceneAsync(*game);
    ASSERT_NE(unload, nullptr);
    EXPECT_EQ(scenes.UnloadSceneAsync(*game), unload) << "an unload already asked for is given again";
    engine::ScopedCapture log;
    // Two scenes are loaded, but Game's pending unload already counts: 2 - 1 leaves Menu as the
    // last, so its unload is refused.
    EXPECT_EQ(scenes.UnloadSceneAsync(*menu), nullptr) << "menu is all that would be left";
    EXPECT_TRUE(log->Contains("Scene \"Menu\" is the only loaded scene and stays loaded"));

    Pass();
    EXPECT_EQ(scenes.Active(), menu);
    ASSERT_EQ(scenes.Loaded().size(), 1u);

    Scene other("Elsewhere", 9);
    EXPECT_FALSE(scenes.SetActive(other));
    EXPECT_EQ(scenes.UnloadSceneAsync(other), nullptr);
}

TEST_F(SceneManagerTest, AnAssetReleaseDropsOnlySceneDataThatNothingHolds)
{
    // Three cases of scene data: Game is held by this variable, Loading by its loaded scene, and
    // Menu by no one outside the manager, since the returned pointer is dropped in the check.
    auto held = scenes.PrepareScene("Game");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(scenes.PrepareScene("Menu"), nullptr);
    ASSERT_NE(scenes.LoadScene("Loading"), nullptr); // a loaded scene holds its own data
    int released = 0;
    scenes.OnUnloadUnusedAssets.Add([&] { ++released; });

    // Rewrites a scene file with another installer name. The name then tells where the data came
    // from: "menu" was kept from the first read, "menu2" was read again from the file.
    const auto rename = [&](const char* scene, const char* name) {
        dir.Write(std::string("Scenes/") + scene + ".json",
                  std::string(R"({ "$type": "SceneData", "Installers": [ { "$type": "TestInstaller", "Name": ")") + name + R"(" } ] })");
    };
    const auto installerName = [](const std::shared_ptr<const engine::SceneData>& data) {
        return static_cast<const TestInstaller&>(*data->Installers.at(0)).Name;
    };
    rename("Game", "game2");
    rename("Menu", "menu2");
    EXPECT_EQ(installerName(scenes.PrepareScene("Menu")), "menu") << "read once, then kept";

    auto release = scenes.UnloadUnusedAssets();
    EXPECT_EQ(released, 0);
    Pass();
    EXPECT_TRUE(release->IsDone());
    EXPECT_EQ(released, 1);
    EXPECT_EQ(scenes.PrepareScene("Game"), held);
    EXPECT_EQ(installerName(scenes.PrepareScene("Menu")), "menu2") << "dropped, so read afresh";
    EXPECT_EQ(scenes.PrepareScene("Loading").get(), scenes.Find("Loading")->Data());
}

TEST_F(SceneManagerTest, ABrokenInstallerOrComponentIsReportedByFileAndFieldAndTheSceneStillLoads)
{
    engine::ScopedCapture log;
    Scene* faulty = scenes.LoadScene("Faulty");
    ASSERT_NE(faulty, nullptr);
    EXPECT_TRUE(log->Contains("Faulty.json: field 'Installers[0]': ThrowingInstaller could not install its bindings: no room"));
    // Only the unknown component is left out: the Probe at index 1 of the same object is still
    // made.
    EXPECT_TRUE(log->Contains("Faulty.json: field 'Objects[0].Components[0].$type': unknown component type \"Nowhere\""));
    Probe* probe = ProbeOf(*faulty, "Odd");
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->service, nullptr);
    EXPECT_EQ(probe->service->name, "faulty") << "the installer after the broken one still ran";
}

TEST_F(SceneManagerTest, AMovedRootTakesItsPendingDestructionAlong)
{
    Scene* menu = scenes.LoadScene("Menu");
    Scene* loading = scenes.LoadScene("Loading", LoadSceneMode::Additive);
    ASSERT_TRUE(menu && loading);
    engine::SceneObject* probe = menu->Find("Probe");
    engine::SceneObject& fresh = menu->CreateObject("Fresh");
    // Destroy only marks the object here; it goes in the next pass. The move comes between the
    // two, so the mark has to travel to Loading, or the probe would live on there.
    menu->Destroy(*probe);
    menu->MoveRootTo(*probe, *loading);
    menu->MoveRootTo(fresh, *loading);
    EXPECT_EQ(&probe->OwnerScene(), loading);
    g_Events.clear();
    Pass();
    // The probe still has the service of Menu's container after the move, which works here because
    // Menu stays loaded.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"destroyed first with menu"}));
    EXPECT_EQ(loading->Find("Probe"), nullptr);
    ASSERT_NE(loading->Find("Fresh"), nullptr);
    EXPECT_EQ(loading->ObjectCount(), 2u); // Spinner and Fresh
}

} // namespace

namespace {

TEST(SceneManagerFind, EveryActiveComponentOfATypeInLoadAndHierarchyOrder)
{
    engine::SceneManager scenes;
    engine::Scene& first = scenes.CreateScene("First", 1);
    engine::Scene& second = scenes.CreateScene("Second", 2);
    auto mark = [](engine::SceneObject& o) -> Marker* { return &o.AddComponent<Marker>(); };
    Marker* kept = mark(scenes.Persistent().CreateObject("Kept"));
    engine::SceneObject& a = first.CreateObject("A");
    Marker* ma = mark(a);
    Marker* child = mark(first.CreateObject("AChild", &a));
    engine::SceneObject& hidden = first.CreateObject("Hidden");
    mark(hidden);
    mark(first.CreateObject("UnderHidden", &hidden));
    hidden.SetActive(false);
    Marker* mb = mark(first.CreateObject("B"));
    Marker* later = mark(second.CreateObject("C"));
    engine::SceneObject& gone = second.CreateObject("Gone");
    Marker* dropped = mark(gone);
    // Only the component is destroyed, not its object. It is left out of the search at once, with
    // no frame in between.
    second.Destroy(*dropped);
    Marker* disabled = mark(second.CreateObject("Disabled"));
    // A disabled component on an active object is still found: the search goes by the object's
    // activity, not by the component's enabled flag.
    disabled->SetEnabled(false);

    std::vector<Marker*> found;
    scenes.FindAllActive(found);
    EXPECT_EQ(found, (std::vector<Marker*>{kept, ma, child, mb, later, disabled}))
        << "kept scene first, then load order; parents before children; inactive objects and destroyed components left out";
    scenes.UnloadAll();
}

} // namespace
