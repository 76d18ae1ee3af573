/*
 * Builds a small scene around one core and drives it frame by frame, with fakes in place of the
 * boss, the foes and the saves. A test sets the profile, calls MakeCore, hands the core a contact
 * through Touch and then steps with RunFrames or RunSeconds. What the core does comes back through
 * the strings and times kept by the fakes, the sound recorder of the audio fixture, and the Lit
 * and Denied counts. The profile has to be set before MakeCore where a test depends on what the
 * core reads at its start.
 */
#pragma once
// The core on a headless application stepped at 60 frames a second, with the audio manager recording, a boss
// and a roster that record what the core asks of them, and a chosen profile.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/wall/core/CoreKeyView.h"
#include "game/wall/core/CoreView.h"
#include "game/wall/core/ICoreBoss.h"
#include "game/wall/core/ICoreFoe.h"
#include "game/wall/scrap/LinkView.h"
#include "tests/game/core/audio/AudioTestSupport.h"

namespace coretest {

inline constexpr int SpiderLayer = 9;
inline constexpr int OtherLayer = 4;

// Records every call with the scaled time it came at.
class FakeBoss final : public durnhold::ICoreBoss {
public:
    void LastPhase() override { Record("LastPhase"); }
    // The callback is stored and not run, so the test itself decides when the winning sequence
    // begins. Until the core makes this call the callback is empty and must not be invoked.
    void LastPhaseWithoutLaser(engine::Vec2 position, std::function<void()> done) override
    {
        Record(fmt::format("LastPhaseWithoutLaser({}, {})", position.x, position.y));
        callback = std::move(done);
    }
    void DeathEye() override { Record("DeathEye"); }
    void DeathBoss(bool withEye, float speed) override { Record(fmt::format("DeathBoss({}, {})", withEye, speed)); }
    void ForceStopBossTheme() override { Record("ForceStopBossTheme"); }
    engine::SceneObject* EyeTransform() const override { return eye.Get(); }

    // Both vectors grow together, so calls[i] was made at times[i]; TimeOf depends on that.
    void Record(std::string call)
    {
        calls.push_back(call);
        times.push_back(engine::Time::TimeSinceStart());
    }
    // Gives the time of the first call that equals the whole string, arguments included, such as
    // "DeathBoss(true, 0.07)". A call that was not made gives -1, which falls outside the
    // tolerance when a test subtracts its start time.
    double TimeOf(const std::string& call) const
    {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call)
                return times[i];
        return -1.0;
    }
    // Matches at position 0 only, so "DeathBoss" counts "DeathBoss(true, 0.07)" whatever its
    // arguments are. For the same reason "LastPhase" would also count "LastPhaseWithoutLaser(5,
    // 40)".
    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const auto& c : calls)
            n += c.rfind(prefix, 0) == 0;
        return n;
    }
    std::vector<std::string> calls;
    std::vector<double> times;
    std::function<void()> callback;
    engine::Ref<engine::SceneObject> eye;
};

class FakeFoe final : public durnhold::ICoreFoe {
public:
    void CleanUp(bool isSilent, bool isForce) override { cleanUps.push_back(fmt::format("CleanUp({}, {})", isSilent, isForce)); }
    bool CanSpawning() const override { return canSpawning; }
    void SetCanSpawning(bool value) override { canSpawning = value; }
    std::vector<std::string> cleanUps;
    bool canSpawning = true;
};

// Nothing is stored, and GetOrLoad has no save to give, so the chosen profile is the one the
// fixture puts in by hand.
class NoSaves final : public durnhold::ISaveRepository {
public:
    void Save(const std::string&, durnhold::GameSave&) override {}
    void UpdateAllSaveData(const SavesCallback&) override {}
    std::shared_ptr<durnhold::GameSave> GetOrLoad(const std::string&) override { return nullptr; }
    void Delete(const std::string&) override {}
    void WaitForPendingWrites() override {}
};

// A base class and not a member, because bases are built in the order they are listed and
// destroyed in reverse. The physics world therefore exists before the audio fixture and outlives
// it. Gravity is zero so that a dynamic body stays where a test puts it.
struct PhysicsFirst {
    PhysicsFirst() { physics.SetGravity({0.0f, 0.0f}); }
    engine::PhysicsWorld physics;
};

class CoreFixture : public ::testing::Test, public PhysicsFirst, public audiotest::AudioFixture {
protected:
    // The initialisers follow the order of the member declarations: factory and saves must stay
    // declared before profiles, and timeSettings before time, since each later one is built from
    // the earlier.
    CoreFixture() : scene(App().Scenes().CreateScene("Run", 3)), profiles(factory, saves), time(timeSettings)
    {
        physics.AttachTo(App());
        MakeManager();
        App().Scenes().SetActive(scene);
        profiles.ChooseEntity = std::make_shared<durnhold::ProfileEntity>("Hero", 0);
        time.PostInit();
        lampSound = Sound(Clip("Lamp", 0.05f));
        preparedSound = Sound(Clip("Prepared", 0.5f));
        laserLoop = Sound(Clip("Laser", 1.0f));
        laserLoop.InfinityLoop = true;
        laserLoop.Looping = true;
        eye = &scene.CreateObject("Eye");
        eye->SetPosition({-20.0f, 40.0f});
        boss.eye = eye;
    }
    ~CoreFixture() override
    {
        // The loop walks a copy of the root list, so changes to the scene's own list while roots
        // are destroyed cannot upset it. The frames that follow run while the physics world is
        // still attached, and only then is it detached.
        for (auto* root : std::vector<engine::SceneObject*>(scene.Roots()))
            scene.Destroy(*root);
        Frames(2);
        physics.Detach();
    }

    // A core at (5, 40) with that many lamps, started.
    durnhold::CoreView& MakeCore(int lamps, bool start = true)
    {
        engine::SceneObject& root = scene.CreateObject("Core");
        root.SetPosition({5.0f, 40.0f});
        engine::SceneObject& area = scene.CreateObject("Area", &root);
        area.AddComponent<engine::Rigidbody>(engine::BodyType::Static);
        area.AddComponent<engine::BoxCollider>(engine::Vec2{2.0f, 2.0f}).SetIsTrigger(true);
        area.AddComponent<durnhold::Trigger>();
        // Each lamp's name is collected here and handed to the core as a path below its root, so
        // lamp i of the core is the child "Lamp" followed by i.
        std::vector<std::string> paths;
        for (int i = 0; i < lamps; ++i) {
            engine::SceneObject& lamp = scene.CreateObject(fmt::format("Lamp{}", i), &root);
            scene.CreateObject("Access", &lamp).AddComponent<engine::SpriteRenderer>();
            scene.CreateObject("Denied", &lamp).AddComponent<engine::SpriteRenderer>();
            scene.CreateObject("Key", &lamp);
            auto& view = lamp.AddComponent<durnhold::CoreKeyView>();
            view.AccessRendererPath = "Access";
            view.DeniedRendererPath = "Denied";
            view.KeyObjectPath = "Key";
            view.MinAlpha = 0.2f;
            // A speed of 2 makes one rise or one fall last 1 / 2 = 0.5 s, between alpha 0.2 and 1.
            view.Speed = 2.0f;
            paths.push_back(lamp.Name());
        }
        engine::SceneObject& beam = scene.CreateObject("Beam", &root);
        beam.AddComponent<engine::SpriteRenderer>();
        beam.AddComponent<durnhold::LinkView>();
        scene.CreateObject("Prediction", &root);
        scene.CreateObject("NoLaser", &root);
        auto& core = root.AddComponent<durnhold::CoreView>();
        core.LampsRendereres = paths;
        core.TimeBetweenEnabledLamp = 0.25f;
        core.TriggerPath = "Area";
        core.LinkViewPath = "Beam";
        core.LaserPredictionPath = "Prediction";
        core.SpiderLayerMask = engine::LayerMask{1} << SpiderLayer;
        core.LampEnabledSound = lampSound;
        core.LaserSoundLoop = laserLoop;
        core.CorePrepared = preparedSound;
        core.CoreLaserViewDisabled = {"NoLaser"};
        // All fields and the injected objects are in place before the frame below, in which the
        // core starts and looks up its children by those paths.
        core.Inject(&boss, &foe, &time, &profiles);
        if (start)
            Frames(1);
        return core;
    }
    // Something on the layer touching the core's area.
    void Touch(durnhold::CoreView& core, int layer)
    {
        // The contact is handed to the trigger directly, so the toucher needs no position and no
        // physics step is involved. The core must still have its trigger: on a profile whose boss
        // is already dead Trigger() is null and this must not be called.
        engine::SceneObject& o = scene.CreateObject(fmt::format("Toucher{}", ++touchers));
        o.SetLayer(layer);
        auto& collider = o.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});
        core.Trigger()->InvokeEnter(collider);
    }
    // The day clock is not stepped by the application, so it is ticked by hand after each frame.
    // Frames alone leaves the time of day where it was.
    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            time.FrameTick();
        }
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.12 s is 7.2 and gives 7 frames,
    // 0.48 s is 28.8 and gives 29.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // A lamp is lit when its access renderer's object and its key are both active. Denied asks for
    // an inactive key, so no lamp is in both counts, and a dormant lamp with everything hidden is
    // in neither.
    static int Lit(const durnhold::CoreView& core)
    {
        int n = 0;
        for (const auto& lamp : core.Lamps())
            n += lamp && lamp->AccessRenderer()->Owner().ActiveSelf() && lamp->KeyObject()->ActiveSelf();
        return n;
    }
    static int Denied(const durnhold::CoreView& core)
    {
        int n = 0;
        for (const auto& lamp : core.Lamps())
            n += lamp && lamp->DeniedRenderer()->Owner().ActiveSelf() && !lamp->KeyObject()->ActiveSelf();
        return n;
    }
    engine::SceneObject* Child(const durnhold::CoreView& core, const char* name) const { return core.Owner().FindChild(name); }

    engine::Scene& scene;
    durnhold::ProfileEntity::Factory factory;
    NoSaves saves;
    durnhold::ProfileEntityContainer profiles;
    durnhold::TimeSettings timeSettings;
    durnhold::TimeEntity time;
    FakeBoss boss;
    FakeFoe foe;
    durnhold::AudioClipContext lampSound, preparedSound, laserLoop;
    engine::SceneObject* eye = nullptr;
    int touchers = 0;
};

} // namespace coretest
