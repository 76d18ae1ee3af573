// What a health change does to a unit, and the two unit factories making units from templates, in a running
// headless application whose audio manager records what would play.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/EnemyFactory.h"
#include "game/hero/PlayerDescription.h"
#include "game/hero/PlayerFactory.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/core/audio/AudioTestSupport.h"
#include "tests/game/units/UnitsTestSupport.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// The physics world goes after the application and its scenes.
class UnitInRunTest : public ::testing::Test, public unitstest::UnitRig, public audiotest::AudioFixture {
protected:
    // The application owns the scene and the fixture keeps a reference. The audio base is
    // constructed before this member, so App() is ready when the scene is created.
    UnitInRunTest() : scene(App().Scenes().CreateScene("Run", 3)) { MakeManager(); }

    engine::Scene& scene;
};

TEST_F(UnitInRunTest, EveryHitPlaysTheHitSoundFiresOnHitAndTheKillingOneMarksTheUnitDead)
{
    struct Case {
        const char* what;
        float current, delta;
        bool dead;
    };
    // Damage is cut off at the health that is left: 10 - 50 ends at 0, as does 20 - 20, and both
    // kill. Healing from 50 to 60 plays the hit sound and sets the trigger too, since both follow
    // any applied change.
    const Case cases[] = {
        {"a hit it survives", 100, -30, false},
        {"50 damage on 10 of 100", 10, -50, true},
        {"exactly its health", 20, -20, true},
        {"healing is a change too", 50, 10, false},
    };
    description.Health = 100;
    description.HitSound = Sound(Clip("Hit", 0.2f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder().Clear();
        auto unit = MakeUnit(scene, "Target", {1, 2});
        // SetHealth raises no change event, so putting the unit at its starting value does not
        // count as a hit.
        unit->Health()->SetHealth(100, c.current);
        // The actions take positive amounts, so the sign picks the action and is then removed. The
        // cast is needed because a bare nullptr would fit both the transmitter and the team
        // overload of Damage.
        if (c.delta < 0)
            HealthActions::Damage(static_cast<IHealthTransmitter*>(nullptr), unit.get(), -c.delta, {});
        else
            HealthActions::Heal(nullptr, unit.get(), c.delta, {});
        EXPECT_EQ(unit->IsDead(), c.dead);
        EXPECT_EQ(unit->Health()->IsAlive(), !c.dead);
        EXPECT_TRUE(unit->View()->Owner().GetComponent<engine::Animator>()->GetBool("OnHit")) << "the trigger is set";
        // The sound is counted after a frame has run, which gives the audio manager its turn to
        // start it.
        Frames(1);
        EXPECT_EQ(Recorder().CountStarted("Hit"), 1u);
        scene.Destroy(unit->View()->Owner());
    }
    // A dead unit's health refuses further changes: no more sounds.
    Recorder().Clear();
    auto unit = MakeUnit(scene, "Target");
    // The kill is a change like any other and accounts for the single sound expected below; the 10
    // damage after it adds none.
    HealthActions::Kill(nullptr, unit.get(), {});
    HealthActions::Damage(static_cast<IHealthTransmitter*>(nullptr), unit.get(), 10, {});
    Frames(1);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(Recorder().CountStarted("Hit"), 1u);
}

TEST_F(UnitInRunTest, TheHerosCachedPositionWaitsForItsFirstTickAndAnEnemysIsThereAtOnce)
{
    testsupport::TempDir dir;
    // UnitView is listed last because a view takes its parts from the object when it is created,
    // so the body and collider must already be there.
    dir.Write("Templates/Unit.json", R"({"$type": "Template", "Name": "Unit", "Layer": 8, "Components": [
        {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0, "FixedRotation": true},
        {"$type": "BoxCollider2D", "Size": [0.6, 0.9], "Offset": [0, 0.45]},
        {"$type": "UnitView", "RotateToMoveDirection": true}]})");
    dir.Write("Templates/Empty.json", R"({"$type": "Template", "Name": "Empty"})");
    engine::assets::AssetRegistry assets(dir.Path());
    // The types have to be registered before the first Load, which needs them to build the
    // template from its JSON.
    RegisterGameAssetTypes(assets);
    // The capture opens before anything loads, so the later check for zero errors covers the
    // template as well as both factories.
    engine::ScopedCapture log;
    const auto* unitTemplate = assets.Load<engine::templates::Template>("Templates/Unit");
    ASSERT_NE(unitTemplate, nullptr);
    InjectedCreatingPrefabsFactory prefabs;

    PlayerDescription hero;
    hero.UnitPrefab = const_cast<engine::templates::Template*>(unitTemplate);
    hero.Health = 80;
    PlayerFactory players(hero, prefabs);
    const std::unique_ptr<IUnitEntity> made = players.Create({-2, 0, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(players.CreatedPlayerEntity(), made.get());
    EXPECT_EQ(made->Position(), (engine::Vec2{})) << "the hero's cache waits for the hero service's tick";
    made->Tick();
    EXPECT_EQ(made->Position(), (engine::Vec2{-2, 0}));
    // Create returns the interface; the cast relies on the factory having built a UnitEntity.
    auto& heroUnit = static_cast<UnitEntity&>(*made);
    // Comparing addresses shows that the unit refers to the caller's description and holds no
    // copy, so the description must outlive the unit.
    EXPECT_EQ(&heroUnit.Description(), &hero);
    EXPECT_EQ(heroUnit.Health()->Max(), 80.0f);
    EXPECT_EQ(players.CreatedPlayerView(), static_cast<IUnitView*>(heroUnit.View()));

    // The template's body and collider took their designer fields.
    const engine::SceneObject& object = heroUnit.View()->Owner();
    EXPECT_EQ(object.Layer(), 8);
    EXPECT_EQ(object.GetComponent<engine::Rigidbody>()->GravityScale(), 0.0f);
    EXPECT_TRUE(object.GetComponent<engine::Rigidbody>()->FixedRotation());
    EXPECT_EQ(object.GetComponent<engine::BoxCollider>()->Size(), (engine::Vec2{0.6f, 0.9f}));
    EXPECT_TRUE(heroUnit.View()->RotateToMoveDirection);

    EnemyDescription crawler;
    crawler.UnitPrefab = hero.UnitPrefab;
    MobSizeTag small;
    crawler.Tag = &small;
    // This factory gets its description with each Create, while the player factory is bound to one
    // in its constructor.
    EnemyFactory enemies(prefabs);
    const std::unique_ptr<UnitEntity> enemy = enemies.Create(crawler, {4, 1, 0});
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Position(), (engine::Vec2{4, 1})) << "an enemy's steps read it before anything ticks";
    EXPECT_EQ(enemy->SizeTag(), &small);
    EXPECT_EQ(enemies.CreatedPlayerEntity(), enemy.get());
    // Checked before the failing calls below, whose messages would otherwise mix with those of the
    // successful ones.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

    // Without a template, or with one that has no unit view, nothing is made and the reason is logged.
    PlayerDescription noTemplate;
    // A default description has no template to build from, so the result is null instead of a unit
    // without a view.
    EXPECT_EQ(PlayerFactory(noTemplate, prefabs).Create({}), nullptr);
    crawler.UnitPrefab = assets.Load<engine::templates::Template>("Templates/Empty");
    // This template loads, but its object carries no UnitView, so the failure shows up only when
    // the unit is being made.
    EXPECT_EQ(enemies.Create(crawler, {}), nullptr);
    EXPECT_TRUE(log->Contains("Templates/Empty.json: the template has no component of type UnitView"));
}

} // namespace
} // namespace durnhold
