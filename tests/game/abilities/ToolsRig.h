/*
 * Builds a working gun and the services its tools need, without the full game. The ToolsRig
 * constructor writes the gun's template to the rig's directory, creates profiles, world and player
 * in the order they depend on each other, and instantiates the gun under the holder. Control
 * enters through the events of FakeAimInput, while StandInFactory supplies the player service with
 * a ToolsHero. MakeDrill then ties a drill to that same aim, gun, player and world, so several
 * tools of one test react to the same push. The input mode is shared state outside the rig and is
 * reset when a rig is made and when it goes.
 */
#pragma once
// The hero's tools on a small cave: the cave rig's branch and tile collider, a world service holding the
// branch as current, a hero service with a stand-in hero, an aim input raised by hand, and a gun made from a
// template (two rays, a suction zone and a contact zone) under a holder the tests move.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "game/abilities/drill/DrillDescription.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/hero/HeroTestSupport.h"
#include "tests/game/wall/WallTestSupport.h"
#include "tests/game/wall/cave/CaveRig.h"
#include "tests/game/core/save/NoSaves.h"

namespace toolstest {

// The accessors return references to the public events below, so a test that raises primaryPush
// reaches whatever subscribed through OnPrimaryPush. Nothing is raised on its own.
class FakeAimInput final : public durnhold::IAimInput {
public:
    engine::Event<engine::Vec2>& OnAimInput() override { return aim; }
    engine::Event<>& OnPrimaryPush() override { return primaryPush; }
    engine::Event<>& OnPrimaryRelease() override { return primaryRelease; }
    engine::Event<>& OnAlternativePush() override { return alternativePush; }
    engine::Event<>& OnAlternativeRelease() override { return alternativeRelease; }
    engine::Event<engine::Vec2> aim;
    engine::Event<> primaryPush, primaryRelease, alternativePush, alternativeRelease;
};

using durnhold::testing::NoSaves;

// A hero that keeps its speed modifier, and nothing else of the unit model.
class ToolsHero final : public durnhold::IUnitEntity {
public:
    engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 p) override { position = p; }
    // The modifier set by a tool is kept and read back, which lets a test see a slowed hero. It
    // starts at 0.
    float MovingSpeedModifier() const override { return speedModifier; }
    void SetMovingSpeedModifier(float m) override { speedModifier = m; }
    engine::Vec2 MovingDirection() const override { return {}; }
    // An empty span is a valid answer, so callers that loop over contacts or waypoints do nothing.
    std::span<const engine::ContactPoint> Contacts() override { return {}; }
    std::span<const engine::Ref<durnhold::Waypoint>> UnitWaypoints() const override { return {}; }
    engine::Vec2 Velocity() const override { return {}; }
    std::string_view Name() const override { return "Hero"; }
    bool IsDead() const override { return false; }
    // This hero has no collision, so code run against the rig must cope with null here.
    durnhold::CollisionTriggerBase* Collision() const override { return nullptr; }
    void Move(engine::Vec2) override {}
    void RotateDirection(engine::Vec2) override {}
    void ReflectY(float) override {}
    void Stop() override {}
    void Slow(float) override {}
    void Tick() override {}
    void Push(engine::Vec2, float, float, engine::AnimationCurve) override {}
    void SetActive(bool) override {}
    void SetState(std::string_view) override {}
    void SetState(std::string_view, bool) override {}
    void Destroy() override {}

    engine::Vec2 position;
    float speedModifier = 0.0f;
};

// The player service takes this factory in its constructor and gets its hero from it. The caller
// owns the result.
class StandInFactory final : public durnhold::ISessionFactory<durnhold::IUnitEntity, engine::Vec3> {
public:
    std::unique_ptr<durnhold::IUnitEntity> Create(engine::Vec3 position) override
    {
        auto hero = std::make_unique<ToolsHero>();
        // The z of the requested position is dropped, since the hero keeps a 2D one.
        hero->position = {position.x, position.y};
        return hero;
    }
};

class ToolsRig : public cavetest::CaveRig {
public:
    ToolsRig()
    {
        // A test may switch the mode, as the stick test of the vacuum does with Touch. Resetting
        // before the gun exists keeps an earlier test's choice from reaching it.
        durnhold::InputModeUtil::Reset();
        // The strings in the DrillGun component name the children listed below, so renaming a
        // child means renaming it in both places. The template has to be written before it is
        // loaded at the end of this constructor.
        dir.Write("Templates/Gun.json", R"({"$type": "Template", "Name": "Gun", "Components": [
            {"$type": "DrillGun", "SuckTrigger": "SuckZone", "ScrapTrigger": "ScrapZone", "DrillRays": ["Ray0", "Ray1"],
             "DrillFlashes": ["Flash0", "Flash1"], "SuckFx": "SuckFx", "GunBarrelPoint": "Barrel",
             "ResourceMask": 512, "ResourceComputerMask": 4096}],
            "Children": [{"Name": "Barrel"},
              {"Name": "Ray0", "Components": [{"$type": "SpriteRenderer", "Size": [1, 0.1]}]},
              {"Name": "Ray1", "Components": [{"$type": "SpriteRenderer", "Size": [1, 0.1]}]},
              {"Name": "Flash0", "Components": [{"$type": "SpriteRenderer"}]},
              {"Name": "Flash1", "Components": [{"$type": "SpriteRenderer"}]},
              {"Name": "SuckFx", "Components": [{"$type": "SpriteRenderer"}]},
              {"Name": "SuckZone", "Components": [{"$type": "CircleCollider2D", "Radius": 0.3, "IsTrigger": true}, {"$type": "Trigger"}]},
              {"Name": "ScrapZone", "Components": [{"$type": "CircleCollider2D", "Radius": 0.4, "IsTrigger": true}, {"$type": "Trigger"}]}]})");
        profiles = std::make_unique<durnhold::ProfileEntityContainer>(profileFactory, saves);
        // The world takes the profiles by reference, so they have to be created first.
        worldEntity = std::make_unique<durnhold::WorldEntity>(worldDescription, nullptr, standIn, factory, *profiles);
        player = std::make_unique<durnhold::PlayerEntity>(heroFactory, movement, factory, table);
        player->Init([] {});
        // The gun hangs under this object and moves with it; tests move the holder to carry the
        // gun about.
        holder = &scene->CreateObject("Holder");
        gun = engine::templates::Instantiate(*Template("Templates/Gun"), *scene, holder).GetComponent<durnhold::DrillGun>();
    }
    // Leaves the default mode behind for tests that do not use this rig.
    ~ToolsRig() { durnhold::InputModeUtil::Reset(); }

    // The drill with its description's numbers, its gun and the world.
    std::unique_ptr<durnhold::UnitDrillingEntity> MakeDrill()
    {
        // The caller owns the drill. It shares the gun and the aim input with any vacuum the test
        // makes, so one push can be answered by both.
        auto drill = std::make_unique<durnhold::UnitDrillingEntity>();
        drill->Inject(drillDescription, aim, injector, &physics);
        // The hero comes from the player service, which the constructor has already initialised.
        drill->InjectHero(*player, player->HeroEntity());
        drill->SetDrillGun(gun);
        drill->SetWorld(worldEntity.get());
        return drill;
    }

    // Members go in reverse order of declaration, so the world is destroyed before the profiles it
    // was given, and the player before its factory, movement input and ability table. Keep that
    // order when adding members.
    durnhold::WorldDescription worldDescription;
    walltest::StandInPlayer standIn{false};
    durnhold::ProfileEntity::Factory profileFactory;
    NoSaves saves;
    std::unique_ptr<durnhold::ProfileEntityContainer> profiles;
    std::unique_ptr<durnhold::WorldEntity> worldEntity;
    herotest::FakeMovementInput movement;
    StandInFactory heroFactory;
    durnhold::PlayerAbilityTable table;
    std::unique_ptr<durnhold::PlayerEntity> player;
    FakeAimInput aim;
    durnhold::TalentTreeDescription tree;
    // Built from the tree, which therefore has to be declared above it.
    durnhold::TalentInjector injector{tree};
    durnhold::DrillDescription drillDescription;
    // The holder and the gun belong to the scene; these are plain pointers that own nothing.
    engine::SceneObject* holder = nullptr;
    durnhold::DrillGun* gun = nullptr;
};

} // namespace toolstest
