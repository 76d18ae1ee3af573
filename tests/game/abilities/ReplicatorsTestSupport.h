/*
 * Gives replicator tests a run in a known state: SetUp starts it with a fixed seed, looks up the
 * entities through the run's context, waits until the Spider can dock, docks it, and waits again
 * until it is immobilized. A test then unlocks kinds through the relic grants, lets level time
 * pass with Seconds(), and reads the outcome from the ability, the wallet and the captured log.
 * The raw pointers are borrowed from the run and hold only while the game lives; each test gets a
 * fixture of its own.
 */
#pragma once
// A headless run docked at its current cave entrance with the replicators ability at hand, for the tests of
// the replicator kinds, the towers and the construction window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/abilities/replicators/CombineReplicatorDescription.h"
#include "game/abilities/replicators/RepairReplicatorDescription.h"
#include "game/abilities/replicators/ReplicatorsAbility.h"
#include "game/abilities/replicators/TurretReplicatorDescription.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/relics/IRelicGrants.h"
#include "game/wall/world/WorldEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold::replicatortest {

class DockedRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed seed makes the world come out the same on each run, so entrances and prices do
        // not vary between tests.
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        spider = &run->Context()->Resolve<SpiderEntity>();
        world = &run->Context()->Resolve<WorldEntity>();
        wallet = &run->Context()->Resolve<PlayerWalletEntity>();
        foe = &run->Context()->Resolve<FoeEntity>();
        factory = &run->Context()->Resolve<InjectedCreatingPrefabsFactory>();
        grants = &run->Context()->Resolve<IRelicGrants>();
        ability = run->Context()->Resolve<PlayerEntity>().GetAbility<ReplicatorsAbility>();
        ASSERT_NE(ability, nullptr);
        combine = dynamic_cast<CombineReplicatorDescription*>(ability->Combine().Description());
        repair = dynamic_cast<RepairReplicatorDescription*>(ability->Repair().Description());
        turret = dynamic_cast<TurretReplicatorDescription*>(ability->Turret().Description());
        ASSERT_NE(combine, nullptr) << "the hero's description lists the combine kind";
        ASSERT_NE(repair, nullptr);
        ASSERT_NE(turret, nullptr);
        ASSERT_FALSE(combine->IsUnlocked()) << "every run starts with the kinds locked";
        // Docking is asked for only after the status allows it, and the second wait lets the
        // docking finish. Both waits are bounded, so a stuck Spider fails the setup instead of
        // hanging it.
        ASSERT_TRUE(game->RunUntil([&] { return spider->CurrentStatus() == SpiderStatus::CanDocking; }, 500))
            << "placed at the entrance, status " << static_cast<int>(spider->CurrentStatus());
        spider->Docking();
        ASSERT_TRUE(game->RunUntil([&] { return spider->CurrentStatus() == SpiderStatus::Immobilized; }, 1000)) << "docked";
        // Entrance() follows this pointer without a check of its own.
        ASSERT_NE(world->CurrentBranch(), nullptr);
    }

    // As the relic window does when a replicator relic is found.
    void Unlock(ReplicatorDescription& kind) { grants->GrantAbility(kind); }
    void Seconds(double seconds)
    {
        // Measured on the level clock, the one the income test reads too. The end may be passed by
        // part of a frame, and the 1e-6 keeps rounding from costing one more; ten spare frames are
        // added to the limit.
        const double until = engine::Time::TimeSinceLevelLoad() + seconds;
        game->RunUntil([&] { return engine::Time::TimeSinceLevelLoad() >= until - 1e-6; }, static_cast<int>(seconds * 60) + 10);
    }
    engine::Vec2 Entrance() const { return world->CurrentBranch()->EnterPosition(); }
    // Both indices go through at(), so a price that the content does not have throws instead of
    // reading past the list.
    const ResourceTag* Tag(const ReplicatorDescription& kind, size_t entry, size_t cost) const
    {
        return kind.BuildCosts.at(entry).at(cost).Resource->ResourceTag;
    }

    // Declared before the game, so it is capturing while the game is built and outlives its
    // teardown.
    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    SpiderEntity* spider = nullptr;
    WorldEntity* world = nullptr;
    PlayerWalletEntity* wallet = nullptr;
    FoeEntity* foe = nullptr;
    InjectedCreatingPrefabsFactory* factory = nullptr;
    IRelicGrants* grants = nullptr;
    ReplicatorsAbility* ability = nullptr;
    CombineReplicatorDescription* combine = nullptr;
    RepairReplicatorDescription* repair = nullptr;
    TurretReplicatorDescription* turret = nullptr;
};

} // namespace durnhold::replicatortest
