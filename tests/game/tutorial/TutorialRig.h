/*
 * Builds a small running game for tutorial tests and steps it frame by frame. TutorialRig loads
 * the canvas and box templates from the real content folder, while tutorials are written as files
 * into a temporary folder and then completed in code. TestRunner is the real tutorial runner with
 * its services and factory opened to the test. A test builds its tutorials, creates a TestRunner
 * on the rig's settings, profile and scene, starts something, and calls Frame; routines do not
 * advance between those calls. Clock and scheduler are shared by the process, so the rig resets
 * them around each test.
 */
#pragma once
// A headless application stepped by hand with a scene for message boxes, the game's content for the box
// template, and helpers that build tutorials and steps in code. Routines run on the process-wide host, as in
// the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameAssetTypes.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/tutorial/ITutorialInput.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/actions/TutorialActions.h"
#include "game/tutorial/conditions/TutorialConditions.h"
#include "tests/support/TempDir.h"

namespace tutorialtest {

namespace a = durnhold::tutorial::actions;
namespace c = durnhold::tutorial::conditions;

// Records every dispatcher call by name.
class RecordingInput final : public durnhold::ITutorialInput {
public:
    // Entries stand in call order. Calls with an argument add it after a colon, as in
    // "LockByName:Fire", so a test can compare the whole sequence at once.
    std::vector<std::string> calls;
    // Records how many names were passed, not which ones: two names give "LockAllExcept:2". A null
    // list and an empty one both give 0.
    void LockAllExcept(const std::vector<std::string>* keyNames) override { calls.push_back("LockAllExcept:" + std::to_string(keyNames ? keyNames->size() : 0)); }
    void UnlockAll() override { calls.push_back("UnlockAll"); }
    void LockByName(std::string_view n) override { calls.push_back("LockByName:" + std::string(n)); }
    void UnlockByName(std::string_view n) override { calls.push_back("UnlockByName:" + std::string(n)); }
    void DeatachLockToggle(bool locked) override { calls.push_back(std::string("DeatachLockToggle:") + (locked ? "1" : "0")); }
    void LockAllExceptDocking() override { calls.push_back("LockAllExceptDocking"); }
    void UnlockAllExceptDocking() override { calls.push_back("UnlockAllExceptDocking"); }
    void LockAllExceptQuitFromSpider() override { calls.push_back("LockAllExceptQuitFromSpider"); }
    void UnlockAllExceptQuitFromSpider() override { calls.push_back("UnlockAllExceptQuitFromSpider"); }
    void LockAllExceptConstruction() override { calls.push_back("LockAllExceptConstruction"); }
    void UnlockAllExceptConstruction() override { calls.push_back("UnlockAllExceptConstruction"); }
    void LockAllExceptRocket() override { calls.push_back("LockAllExceptRocket"); }
    void UnlockAllExceptRocket() override { calls.push_back("UnlockAllExceptRocket"); }
    void LockAllExceptTurretSwitch() override { calls.push_back("LockAllExceptTurretSwitch"); }
    void UnlockAllExceptTurretSwitch() override { calls.push_back("UnlockAllExceptTurretSwitch"); }
    // Leaves no entry in calls. The object's own address serves as an owner that is not null and
    // differs between two recorders.
    const void* PauseOwner() const override { return this; }
};

// A condition the test sets by hand; counts how often it was asked.
class Flag final : public durnhold::ITutorialCondition {
    DURN_TUTORIAL_KIND("Test.Flag")
public:
    explicit Flag(bool* value) : value(value) {}
    // Borrowed from the test, so the variable must outlive the condition. It is read afresh on
    // each call, so a change counts from the next time the condition is asked.
    bool* value;
    // Mutable because IsMet is const and still has to count.
    mutable int asked = 0;
    bool IsMet(durnhold::TutorialContext&) const override
    {
        ++asked;
        return *value;
    }
    template <class V> void Describe(V&) {}
};

// A runner with the services a test hands it.
class TestRunner final : public durnhold::TutorialEntity {
public:
    // The canvas template is taken from settings here, so settings must be filled before a runner
    // is made; the rig's constructor sees to that. The profile may be null, which is a case with
    // its own test.
    TestRunner(durnhold::TutorialSettings& settings, durnhold::ProfileEntity* profile, engine::Scene* scene,
               durnhold::LoadSceneEntity* loadScene = nullptr)
        : TutorialEntity(settings, profile, settings.TutorialCanvas, loadScene, scene)
    {
    }
    // Gives write access to the services that conditions and steps read. Set them before the frame
    // in which a step first needs them, and stop the runner before destroying one.
    durnhold::TutorialContext& Services() { return m_Services; }
    // Keeps only the address, so the factory must outlive its use by the runner. Call it before
    // Create if a box needs injected objects.
    void UseFactory(durnhold::InjectedCreatingPrefabsFactory& factory) { m_Factory = &factory; }
};

class TutorialRig : public ::testing::Test {
protected:
    // The initialiser for tutorialAssets reads dir.Path(), which works because dir is declared
    // earlier and members are built in the order of their declaration.
    TutorialRig() : assets(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"), tutorialAssets(dir.Path())
    {
        engine::Time::Reset();
        // Both registries must know the game's types before anything is loaded, since the files
        // name their type in "$type".
        durnhold::RegisterGameAssetTypes(assets);
        durnhold::RegisterGameAssetTypes(tutorialAssets);
        settings.TutorialMessage = assets.Load<engine::templates::Template>("Templates/Tutorial/TutorialMessage");
        settings.TutorialCanvas = assets.Load<engine::templates::Template>("Templates/Tutorial/TutorialCanvas");
        scene = &app.Scenes().CreateScene("Game", 3);
        app.Scenes().SetActive(*scene);
    }
    ~TutorialRig() override
    {
        // This body runs before the members are destroyed, so routines end while the scene, assets
        // and settings they may use still exist. Without it a waiting routine would go on into the
        // next test.
        engine::async::Scheduler::Main().StopAll();
        engine::Time::Reset();
        // The time scale is static too, and a test or a tutorial step may have changed it.
        engine::Time::SetTimeScale(1.0f);
    }

    static engine::AppOptions HeadlessOptions()
    {
        engine::AppOptions options;
        options.headless = true;
        return options;
    }

    // One frame in the engine's order: clocks, per-frame updates, routines, one physics step, end of frame.
    void Frame(float dt = 0.02f)
    {
        // Both clocks are given the same dt, so game time and real time advance together unless a
        // time scale is set.
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        app.Scenes().Update();
        // Routines come after the per-frame updates, so a waiting condition sees what those
        // updates changed in this same frame.
        engine::async::Scheduler::Main().Update();
        // One physics step per frame whatever dt is: Frame(0.5f) moves the clocks by half a second
        // but still takes a single step.
        app.Scenes().FixedUpdate();
        engine::async::Scheduler::Main().FixedStep();
        app.Scenes().LateUpdate();
        engine::async::Scheduler::Main().EndOfFrame();
        app.Scenes().EndOfFrame();
    }
    void Frames(int n, float dt = 0.02f)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    // The id is "id-" followed by the name, so "Deep" becomes "id-Deep" and distinct names give
    // distinct ids. The asset belongs to tutorialAssets, and the reference is good for as long as
    // the rig lives.
    durnhold::TutorialAsset& Tutorial(const std::string& name, std::unique_ptr<durnhold::TutorialAction> action = nullptr,
                                      std::vector<durnhold::TutorialAsset*> next = {}, bool dontSave = false)
    {
        // Read from a file, so the asset has its name (the last part of its path) as in the game.
        dir.Write("Tutorials/" + name + ".json", R"({ "$type": "TutorialAsset", "InternalId": "id-)" + name + "\" }");
        durnhold::TutorialAsset* t = tutorialAssets.Load<durnhold::TutorialAsset>("Tutorials/" + name);
        EXPECT_NE(t, nullptr);
        // Steps and follow-ups are attached after loading, which lets a test use local conditions
        // and direct pointers instead of describing them in the file. The tutorial takes ownership
        // of the action but not of its follow-ups.
        t->Action = std::move(action);
        t->NextTutorials = std::move(next);
        t->DontSave = dontSave;
        return *t;
    }

    // The steps run in the order given, so a Forever() in the middle holds back everything after
    // it.
    static std::unique_ptr<a::And> Sequence(std::vector<std::unique_ptr<durnhold::TutorialAction>> steps)
    {
        auto s = std::make_unique<a::And>();
        s->Actions = std::move(steps);
        return s;
    }
    // Leaves a trace in the log when its turn comes, so log->Count(text) tells how often a
    // tutorial got that far.
    static std::unique_ptr<a::Print> Print(const std::string& text)
    {
        auto p = std::make_unique<a::Print>();
        p->Text = text;
        return p;
    }
    static std::unique_ptr<a::WaitUntil> Until(std::unique_ptr<durnhold::ITutorialCondition> condition)
    {
        auto w = std::make_unique<a::WaitUntil>();
        w->Until = std::move(condition);
        return w;
    }
    // A wait that never ends: Any of nothing is never met.
    static std::unique_ptr<a::WaitUntil> Forever() { return Until(std::make_unique<c::Any>()); }

    // Declared first and therefore destroyed last, after the registry that reads from it.
    testsupport::TempDir dir;
    // Stands before app, so it is already capturing while the application is built and still
    // captures while it is torn down.
    engine::ScopedCapture log;
    engine::Application app{HeadlessOptions()};
    engine::assets::AssetRegistry assets;
    engine::assets::AssetRegistry tutorialAssets;
    // Owned by the scene manager inside app; the rig only points at it.
    engine::Scene* scene = nullptr;
    durnhold::TutorialSettings settings;
    durnhold::TimeSettings timeSettings;
    durnhold::ProfileEntity profile{"1", 0};
};

} // namespace tutorialtest
