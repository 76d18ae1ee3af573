/*
 * Lets a test drive a boss fight frame by frame without the real game content. The fixture writes
 * the JSON templates to a shared folder once. A test then builds a description, starts the boss on
 * it and advances time through the frame helpers, with the spider recording what the boss asks of
 * it. Layer numbers and object sizes in the JSON and in the fake spider are tied together, and the
 * tests compute expected positions and damage from them. The timer override is static and outlives
 * a test, so both ends of the fixture's life reset it.
 */
#pragma once
// The boss on a running headless application: small templates of every boss part, a boss description
// written as designers write it, a stand-in Spider (a static box on its layer whose contact receiver answers
// with the Spider as a receiver, a hull and an optional shield), the countdown label, and frames that tick
// the roster and the boss as the session does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/difficulty/DifficultyContainer.h"
#include "game/enemies/boss/BossAttackTentacleView.h"
#include "game/enemies/boss/BossDescription.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/boss/BossGunView.h"
#include "game/enemies/boss/BossHealthView.h"
#include "game/enemies/boss/IBossSpider.h"
#include "game/enemies/boss/PartHealthUnitView.h"
#include "game/enemies/boss/TimerView.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "tests/game/enemies/EnemyRunSupport.h"

namespace bosstest {

// The Spider as the boss sees it: a body on the Spider's layer, a hull and an optional shield.
class FakeSpider final : public durnhold::IBossSpider, public durnhold::IHealthReceiver {
public:
    // The parameter hides the member of the same name: in hull(hull, hull) the outer name is the
    // member and both arguments are the parameter, so 500 gives the hull 500 for both values.
    FakeSpider(engine::Scene& scene, engine::Vec2 at, float hull = 500.0f) : hull(hull, hull)
    {
        engine::SceneObject& o = scene.CreateObject("Spider");
        o.SetLayer(enemiestest::SpiderLayer);
        o.SetPosition(at);
        o.AddComponent<engine::Rigidbody>(engine::BodyType::Static);
        o.AddComponent<engine::BoxCollider>(engine::Vec2{2.0f, 2.0f});
        // The component keeps a raw pointer to this spider and answers with it wherever the hit
        // lands. The spider must therefore stay at one address and outlive the scene object.
        o.AddComponent<durnhold::HubContactReceiver>().Init([this](engine::Vec3) -> durnhold::IHealthReceiver* { return this; });
        object = &o;
    }

    // Falls back to the zero vector when there is no object, so a boss reading the position
    // afterwards gets the origin rather than a null access.
    engine::Vec2 Position() const override { return object ? object->Position() : engine::Vec2{}; }
    engine::Vec2 PlayerPointPosition() const override { return Position() + engine::Vec2{0.0f, 0.5f}; }
    float MoveDirection() const override { return moveDirection; }
    durnhold::SpiderStatus CurrentStatus() const override { return status; }
    engine::Event<durnhold::SpiderStatus>& OnChangeStatus() override { return onChangeStatus; }
    durnhold::IHealthReceiver& Receiver() override { return *this; }
    durnhold::HealthEntity* CurrentHealth() override { return Health(); }
    durnhold::HealthEntity& Hull() override { return hull; }
    void SetShieldOnDayStartedRefillLocked(bool isLocked) override { refillLocked = isLocked; }
    void RefillShield() override { ++refills; }
    void SetShowingDeathScreen(bool isShowing) override { showingDeathScreen = isShowing; }
    void StopForce() override
    {
        // Counts the call and also clears the direction, so MoveDirection() reports 0 until the
        // next MoveInternal().
        ++stops;
        moveDirection = 0.0f;
    }
    void MoveInternal(float move) override
    {
        // The raw request is recorded before clamping. A move of 2.5 is stored as 2.5 in moves
        // while moveDirection becomes 1.
        moves.push_back(move);
        moveDirection = move < -1.0f ? -1.0f : (move > 1.0f ? 1.0f : move);
    }
    durnhold::ISpiderCameraTarget* CameraTarget() override { return nullptr; }

    std::string_view Name() const override { return "Spider"; }
    durnhold::TeamTag* Team() const override { return nullptr; }
    // A living shield takes the damage; a missing or broken one falls through to the hull. The
    // answer can change after a hit, so ask again rather than keep the pointer. CurrentHealth()
    // goes through here too.
    durnhold::HealthEntity* Health() override { return shield && shield->IsAlive() ? shield.get() : &hull; }

    void SetStatus(durnhold::SpiderStatus next)
    {
        // Stored before the event is raised, so a listener that calls CurrentStatus() sees the new
        // value. Setting the same status twice raises the event twice.
        status = next;
        onChangeStatus.Raise(next);
    }
    // Moves the body (and so what the boss reads).
    void MoveTo(engine::Vec2 at)
    {
        if (engine::SceneObject* o = object.Get())
            o->SetPosition(at);
    }

    engine::Ref<engine::SceneObject> object;
    durnhold::HealthEntity hull;
    std::unique_ptr<durnhold::HealthEntity> shield;
    durnhold::SpiderStatus status = durnhold::SpiderStatus::Waiting;
    engine::Event<durnhold::SpiderStatus> onChangeStatus;
    float moveDirection = 0.0f;
    bool refillLocked = false;
    // Starts true, so a call with false leaves a change that a test can see.
    bool showingDeathScreen = true;
    int refills = 0;
    int stops = 0;
    std::vector<float> moves;
};

// The tentacle and pain point templates repeat this number as a literal 11; change them together,
// or the collision rule set in the fixture's constructor no longer covers them.
inline constexpr int BossLayer = 11;
inline constexpr int WallLayer = 12;

// The boss parts' templates and a boss of one phase by default; extraPhase fields are added to each phase.
class BossFixture : public enemiestest::EnemyRunTest {
protected:
    BossFixture()
    {
        App().Scenes().SetActive(scene);
        // The tentacle and the pain points are triggers on the same layer. Without this they could
        // report contacts with one another.
        physics.IgnoreLayerCollision(BossLayer, BossLayer);
        WriteTemplates();
        // A static value: one set by an earlier test in the same process would otherwise still
        // apply here.
        durnhold::BossDescription::overrideTimerSeconds = -1;
    }
    ~BossFixture() override
    {
        // The scene outlives this fixture's members: its components (and the routines they own) go first.
        boss.reset();
        // The spider is a member and dies after this body has run, while its contact receiver
        // still points to it. Destroying the objects here removes that receiver first.
        scene.DestroyAll();
        durnhold::BossDescription::overrideTimerSeconds = -1;
    }

    static void WriteTemplates()
    {
        // The initialiser of a static local runs once per process, so later fixtures reuse the
        // files already written. Templates must therefore not depend on a single test.
        static const bool written = [] {
            auto& f = Folder();
            // There is one state and no transitions, so nothing consumes a raised trigger and a
            // test can still read it after the next frame.
            f.Write("Animations/BossPart.json", R"({"$type": "AnimatorController",
                "Parameters": [{"Name": "Hit", "Type": "Trigger"}, {"Name": "Reset", "Type": "Trigger"},
                               {"Name": "Broken", "Type": "Trigger"}, {"Name": "Attack", "Type": "Bool"},
                               {"Name": "WakeUp", "Type": "Trigger"}, {"Name": "Death", "Type": "Trigger"}],
                "States": [{"Name": "Idle"}]})");
            f.Write("Templates/Boss/Tentacle.json", R"({"$type": "Template", "Name": "Tentacle", "Layer": 11, "Components": [
                {"$type": "Rigidbody2D", "BodyType": "Kinematic"},
                {"$type": "BoxCollider2D", "Size": [1, 1], "IsTrigger": true},
                {"$type": "Trigger"},
                {"$type": "Animator", "Controller": "Animations/BossPart"},
                {"$type": "BossAttackTentacleView", "AttackAnimationKey": "Attack"}]})");
            f.Write("Templates/Boss/Zone.json", R"({"$type": "Template", "Name": "AttetionZone"})");
            f.Write("Templates/Boss/Border.json", R"({"$type": "Template", "Name": "Border"})");
            f.Write("Templates/Boss/Eye.json", R"({"$type": "Template", "Name": "Eye", "Components": [
                {"$type": "Animator", "Controller": "Animations/BossPart"}],
                "Children": [{"Name": "Pupil"}, {"Name": "LaserEnd", "Position": [-40, 0]}]})");
            f.Write("Templates/Boss/Laser.json", R"({"$type": "Template", "Name": "Laser"})");
            f.Write("Templates/Boss/Gun.json", R"({"$type": "Template", "Name": "Gun", "Components": [{"$type": "BossGunView"}]})");
            const std::string point = R"({"Name": "%s", "Layer": 11, "Position": [%s, 0], "Components": [
                {"$type": "Rigidbody2D", "BodyType": "Kinematic"},
                {"$type": "BoxCollider2D", "Size": [0.5, 0.5], "IsTrigger": true},
                {"$type": "Trigger"},
                {"$type": "HubContactReceiver"},
                {"$type": "Animator", "Controller": "Animations/BossPart"},
                {"$type": "PartHealthUnitView", "OptionalAnimation": "Broken"}]})";
            // Works on a copy of the pattern. The first replacement uses up the first placeholder,
            // so the second search finds the position one; swapping the two lines would put the
            // coordinate in the name.
            auto pointAt = [&](const char* name, const char* x) {
                std::string s = point;
                s.replace(s.find("%s"), 2, name);
                s.replace(s.find("%s"), 2, x);
                return s;
            };
            // Three points at x -1, 0 and 1. The tests on sharing and clamping count on exactly
            // three.
            f.Write("Templates/Boss/Body.json", std::string(R"({"$type": "Template", "Name": "Body", "Components": [
                {"$type": "BossHealthView"}], "Children": [)") + pointAt("Point1", "-1") + "," + pointAt("Point2", "0") +
                                                       "," + pointAt("Point3", "1") + "]}");
            // A dynamic body with no gravity scale, so the shot moves under physics but keeps its
            // height.
            f.Write("Templates/Boss/Acid.json", R"({"$type": "Template", "Name": "Acid", "Layer": 10, "Components": [
                {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0},
                {"$type": "CircleCollider2D", "Radius": 0.1, "IsTrigger": true},
                {"$type": "Trigger"},
                {"$type": "Projectile", "DestructionInAnyCollision": true}]})");
            f.Write("Templates/Boss/Splash.json", R"({"$type": "Template", "Name": "Splash"})");
            // The layer value 4608 is 512 + 4096: the SpiderLayerMask used in the descriptions
            // plus bit 12, which is WallLayer. Zero spreading and gravity keep the path straight
            // and the tests repeatable.
            f.Write("Data/Acid.json", R"({"$type": "ProjectileDescription", "Prefab": "Templates/Boss/Acid", "Speed": [20, 20],
                "Spreading": 0, "Gravity": [0, 0], "Layer": 4608, "Lifetime": 3})");
            return true;
        }();
        (void)written;
    }

    // A boss whose phases carry the given fields (a JSON object's inside, e.g. "\"Health\": 60"), one per entry.
    durnhold::BossDescription* Description(const std::vector<std::string>& phases, const std::string& extra = "")
    {
        // Entries are wrapped in braces and joined by commas, so "\"Health\": 60" and "" become
        // {"Health": 60},{}. An empty entry is a phase with default fields.
        std::string list;
        for (const std::string& p : phases)
            list += (list.empty() ? "" : ",") + std::string("{") + p + "}";
        // A new path per call keeps several descriptions within one test apart. The extra text is
        // pasted right after the phases array, so it has to begin with a comma.
        const std::string path = "Data/Boss" + std::to_string(++m_Descriptions);
        Folder().Write(path + ".json", std::string(R"({"$type": "BossDescription", "TimeLastPhase": 20,
            "SpiderLayerMask": 512, "BodySpawnPosition": [-20, 0, 0],
            "AttackView": "Templates/Boss/Tentacle", "HealthView": "Templates/Boss/Body", "GunView": "Templates/Boss/Gun",
            "AttetionZonePrefab": "Templates/Boss/Zone", "ZoneBorder": "Templates/Boss/Border",
            "BossEyeObject": "Templates/Boss/Eye", "BossEyeLaser": "Templates/Boss/Laser",
            "Phases": [)") + list + "]" + extra + "}");
        auto* d = registry.Load<durnhold::BossDescription>(path);
        // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a pointer. On a failed load the caller receives null.
        EXPECT_NE(d, nullptr);
        if (d) {
            d->BossFightMusic = Music(bossMusic, true);
            d->BossFightMusic.InfinityLoop = true;
            d->Shot = Sound(shotClip);
        }
        return d;
    }

    // The label the boss writes its countdown to.
    durnhold::TimerView& TimerObject()
    {
        engine::SceneObject& o = scene.CreateObject(durnhold::BossEntity::TimerObjectName);
        // The label goes on first, so it is already on the object when TimerView is added.
        o.AddComponent<engine::ui::Label>();
        return o.AddComponent<durnhold::TimerView>();
    }

    // The boss of the description, initialised and posted as the session does it.
    durnhold::BossEntity& StartBoss(durnhold::BossDescription* description, durnhold::ProfileEntityContainer* profiles = nullptr)
    {
        // Cleared so that a second start in the same test leaves one entry, holding the new
        // description.
        difficulty.DifficultiesDatas.clear();
        durnhold::DifficultyData data;
        data.Difficulty = durnhold::Difficulty::Normal;
        data.Data.BossSettings = description;
        difficulty.DifficultiesDatas.push_back(data);
        // The new boss is constructed before the assignment destroys the old one, so on a restart
        // both exist for a moment.
        boss = std::make_unique<durnhold::BossEntity>(spider, prefabs, roster, nullptr, &difficulty, &time, profiles);
        boss->Init([] {});
        // The pain points are reached through the health view, so their clips can be set only
        // after Init(); doing it before PostInit() has them ready when the fight is posted.
        if (auto* body = boss->HealthView())
            for (auto* p : body->PainPoints())
                p->DamageClip = Sound(hitClip);
        boss->PostInit();
        return *boss;
    }

    void Frame()
    {
        // The application frame runs first, so the boss ticks on that frame's results. Tests of
        // single views have no boss and get just the application frame.
        RunFrame();
        if (boss)
            boss->Tick();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Adding 0.5 before the cast rounds to the nearest frame: a time worth 2.6 frames runs 3, one
    // worth 2.4 runs 2. The constant is qualified because the method Frame() hides it.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / audiotest::AudioFixture::Frame + 0.5)); }
    template <class Done>
    int FramesUntilDone(Done done, int limit = 6000)
    {
        // The condition is checked before the first frame, so an already met one returns 0. Giving
        // up returns the limit, which is why callers check that the result is below it.
        int frames = 0;
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // The body's shown pain points.
    std::vector<durnhold::PartHealthUnitView*> ShownPoints()
    {
        std::vector<durnhold::PartHealthUnitView*> shown;
        // Without a boss or a body the list is simply empty.
        if (auto* body = boss ? boss->HealthView() : nullptr)
            for (auto* p : body->PainPoints())
                if (p->Owner().ActiveInHierarchy())
                    shown.push_back(p);
        return shown;
    }
    // Breaks every shown pain point by the health rule.
    void BreakPainPoints()
    {
        // The loop runs over a separate list, so points that hide as they die do not disturb it.
        // Damage equal to a point's maximum breaks even an unhurt one; the cast null selects the
        // overload taking a team.
        for (auto* p : ShownPoints())
            durnhold::HealthActions::Damage(static_cast<durnhold::TeamTag*>(nullptr), p, p->HealthInternal.Max(), p->Position());
    }

    engine::audio::AudioClip* bossMusic = Clip("BossFight", 4.0f);
    engine::audio::AudioClip* shotClip = Clip("TentacleShot", 0.1f);
    engine::audio::AudioClip* hitClip = Clip("PainPointHit", 0.1f);
    // The 2 by 2 box around (-5, 10) spans x from -6 to -4. Tests on strikes, shots and splashes
    // rely on these edges.
    FakeSpider spider{scene, {-5.0f, 10.0f}};
    durnhold::DifficultyContainer difficulty;
    // Declared after the spider and the difficulty it is given, so it is also destroyed before
    // them.
    std::unique_ptr<durnhold::BossEntity> boss;
    engine::ScopedCapture log;

private:
    int m_Descriptions = 0;
};

} // namespace bosstest
