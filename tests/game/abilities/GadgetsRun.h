#pragma once
// A headless run of the whole game for the carried gadgets: the Game scene up, the hero's abilities and the
// Spider at hand, and helpers that move a gadget the way the vacuum and the Spider's trigger would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/abilities/gadgets/CarriedGadgetView.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/abilities/hoover/HooverItem.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace gadgetstest {

class GadgetsRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 7; });
        run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        // The loading scene hands over to the run's scene: the scene's clock starts then.
        ASSERT_TRUE(game->RunUntil([&] { return game->ActiveName() == "Game"; }, 500));
        spider = &run->Context()->Resolve<durnhold::SpiderEntity>();
        world = &run->Context()->Resolve<durnhold::WorldEntity>();
        player = &run->Context()->Resolve<durnhold::PlayerEntity>();
        ASSERT_NE(world->CurrentBranch(), nullptr);
        game->Frames(1);
    }

    bool Within(double seconds, const std::function<bool()>& done)
    {
        return game->RunUntil(done, static_cast<int>(seconds / testsupport::HeadlessGame::FrameTime) + 1);
    }
    void Seconds(double seconds) { game->Frames(static_cast<int>(seconds / testsupport::HeadlessGame::FrameTime + 0.5)); }

    // A point of open cave: the branch's entrance cell, a little way in.
    engine::Vec2 InTheCave() const
    {
        const engine::Vec2 enter = world->CurrentBranch()->EnterPosition();
        return {enter.x + 1.0f, enter.y};
    }
    // The vacuum's first pull, then the gadget carried to at and left there without gravity, so it stays.
    static void PullOutTo(durnhold::ICarriedItem& item, durnhold::CarriedGadgetView& view, engine::Vec2 at)
    {
        item.PushOut({at.x, at.y, 0.0f}, 0.001f);
        Place(view, at);
    }
    static void Place(durnhold::CarriedGadgetView& view, engine::Vec2 at)
    {
        view.Owner().SetPosition(at);
        if (engine::Rigidbody* body = view.Ridigbody()) {
            body->SetVelocity({});
            body->SetGravityScale(0.0f);
        }
    }
    static void Latch(durnhold::CarriedGadgetView& view) { view.HooverItem()->OnPicked.Raise(); }
    static void Unlatch(durnhold::CarriedGadgetView& view)
    {
        view.HooverItem()->OnDropped.Raise();
        if (engine::Rigidbody* body = view.Ridigbody())
            body->SetGravityScale(0.0f);
    }

    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    durnhold::SpiderEntity* spider = nullptr;
    durnhold::WorldEntity* world = nullptr;
    durnhold::PlayerEntity* player = nullptr;
};

} // namespace gadgetstest
