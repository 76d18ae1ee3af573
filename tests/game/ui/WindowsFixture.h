/*
 * Writes the window files for each test, sets up a registry that reads them and an empty scene,
 * and offers helpers to run the manager and read its state back. Manager has to be called before
 * Pool, History, W, Slow or Windows, which go through the aggregator's static instance. After
 * that, tests make static requests and call Frame to move time, scene and scheduler one step. The
 * probe records the state at each enabling, and the manual animation holds the end of a hide until
 * the test releases it. Clock, scheduler and probe list are shared between tests, so SetUp and
 * TearDown reset them.
 */
#pragma once
// A scene with a window manager over window assets and templates written to a content folder of its own.
// Windows A, B, C and "talents" close at once; window S closes only when the test ends its animation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/GameAssetTypes.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/ui/windows/IWindowAnimation.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/WindowsPool.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/support/TempDir.h"

namespace durnhold::windowtest {

// Writes what its window looks like each time it is enabled.
class WindowProbe final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(WindowProbe)
    template <class V>
    void Describe(V&)
    {
    }
    static inline std::vector<std::string> Seen;

protected:
    void OnEnabled() override
    {
        const Window* w = Owner().GetComponent<Window>();
        const WindowsAggregator* manager = WindowsAggregator::Instance();
        const auto& history = manager->Pool()->History();
        // On top means last in the history. The test for empty comes first because the first
        // window of all is enabled before it is listed, and back() needs an element.
        const bool listed = !history.empty() && history.back() == w->ID();
        Seen.push_back(w->ID() + (listed ? " on top" : " not yet on top") + (w->IsFocus ? ", focused" : ", not focused"));
    }
};

// A hide animation that ends when the test says so.
class ManualAnimation final : public engine::Component, public engine::assets::Describable, public IWindowAnimation {
public:
    DURN_DESCRIBABLE(ManualAnimation)
    template <class V>
    void Describe(V&)
    {
    }
    void OnOpen() override { ++shows; }
    // Keeps the callback instead of calling it, so the hide lasts until End. Another close before
    // that would replace the callback held.
    void OnClose(std::function<void()> end) override { pending = std::move(end); }
    void End()
    {
        // The callback is taken out and pending cleared before the call, so a close begun from
        // inside it can store a new one that survives. With nothing pending, End does nothing.
        auto end = std::move(pending);
        pending = nullptr;
        if (end)
            end();
    }
    std::function<void()> pending;
    int shows = 0;
};

class WindowsTest : public testing::DataFolderTest {
protected:
    // This order is also the order of the manager's list and of the text from Windows(), so
    // expected strings depend on it.
    static inline const char* Ids[] = {"A", "B", "C", "talents", "S"};

    void SetUp() override
    {
        DataFolderTest::SetUp();
        PreferencesDefaultStrategy::Init();
        engine::Time::Reset();
        engine::templates::ComponentRegistry::Main().Register<WindowProbe>();
        engine::templates::ComponentRegistry::Main().Register<ManualAnimation>();
        for (const char* id : Ids) {
            const std::string animation = std::string(id) == "S" ? R"(, {"$type": "ManualAnimation"})" : "";
            content.Write(std::string("Templates/") + id + ".json",
                          std::string(R"({"$type": "Template", "Components": [{"$type": "Window"}, {"$type": "WindowProbe"})") + animation + "]}");
            content.Write(std::string("Windows/") + id + ".json",
                          std::string(R"({"$type": "WindowAsset", "id": ")") + id + R"(", "window": "Templates/)" + id + "\"}");
        }
        // Here the file name and the id differ, and no entry of Ids names it, so Manager does not
        // list this window.
        content.Write("Windows/QuitWindow.json", R"({"$type": "WindowAsset", "id": "quit", "window": "Templates/A"})");
        assets = std::make_unique<engine::assets::AssetRegistry>(content.Path());
        RegisterGameAssetTypes(*assets);
        scene = std::make_unique<engine::Scene>("Menu", 1);
        WindowProbe::Seen.clear();
    }
    void TearDown() override
    {
        // The scene goes first, while the assets its manager points to still exist. Stopping the
        // scheduler then keeps waits left over from one test out of the next.
        scene.reset();
        engine::async::Scheduler::Main().StopAll();
        engine::Time::Reset();
        DataFolderTest::TearDown();
    }

    const WindowAsset& Asset(const std::string& id) { return *assets->Load<WindowAsset>("Windows/" + id); }

    // A manager over every window, starting with the given ones; the scene's first frame opens them.
    WindowsAggregator& Manager(const std::string& start, const std::vector<std::string>& starts = {})
    {
        engine::SceneObject& o = scene->CreateObject("WindowsAggregator");
        // Kept inactive until the lists are filled, so the manager is enabled with its windows and
        // start windows in place.
        o.SetActive(false);
        auto& manager = o.AddComponent<WindowsAggregator>();
        for (const char* id : Ids)
            manager.Windows.push_back(&Asset(id));
        manager.StartWindow = start.empty() ? nullptr : &Asset(start);
        for (const std::string& id : starts)
            manager.StartWindows.push_back(&Asset(id));
        o.SetActive(true);
        Frame();
        return manager;
    }
    void Frame()
    {
        // Scaled and real time move by the same step before the scene and the scheduler run, so
        // both see the new time. Destroyed objects are cleared last.
        engine::Time::BeginFrame(0.02f);
        engine::Time::AdvanceRealTime(0.02f);
        scene->Update();
        engine::async::Scheduler::Main().Update();
        scene->EndOfFrame();
    }
    WindowsPool& Pool() { return *WindowsAggregator::Instance()->Pool(); }
    std::vector<std::string> History() { return Pool().History(); }
    Window* W(const std::string& id) { return Pool().GetWindow(id); }
    ManualAnimation& Slow() { return *W("S")->Owner().GetComponent<ManualAnimation>(); }
    // Every window made so far: + shown, - hidden, * focused.
    std::string Windows()
    {
        // Windows not made yet are left out. With A shown and B hidden but still flagged as
        // focused, the text is "A+ B-*".
        std::string out;
        for (const char* id : Ids)
            if (const Window* w = W(id))
                out += std::string(out.empty() ? "" : " ") + id + (w->IsOpened() ? "+" : "-") + (w->IsFocus ? "*" : "");
        return out;
    }

    testsupport::TempDir content;
    std::unique_ptr<engine::assets::AssetRegistry> assets;
    std::unique_ptr<engine::Scene> scene;
};

} // namespace durnhold::windowtest
