// The game's own shots, beam and explosion, loaded from content/ and fired on the range: each reaches its
// target, and nothing in their data is reported.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/TemplatePool.h"
#include "game/spider/effects/FxExplosion.h"
#include "game/spider/projectiles/BFGProjectile.h"
#include "game/spider/projectiles/Explosion.h"
#include "game/spider/projectiles/ExplosionDescription.h"
#include "game/spider/projectiles/Laser.h"
#include "game/spider/projectiles/LaserDescription.h"
#include "game/spider/projectiles/Projectile.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/wall/scrap/LinkView.h"
#include "tests/game/spider/CarriersTestSupport.h"

namespace durnhold {
namespace {

// Fires the four carriers side by side in one range, each along its own lane 10 units of y from
// the next, and checks every target separately, so a failure names the carrier that missed.
TEST(CarriersContentTest, TheGamesShotsBeamAndExplosionReachTheirTargets)
{
    // Sorting layers are static state that Range does not set, so the list is in place before any
    // content is loaded.
    engine::SortingLayers::Set({"Background", "Default", "Wall", "Wow", "Tilemap", "Units", "Effects", "Fx", "Foreground"});
    carrierstest::Range range(DURNHOLD_SOURCE_DIR "/content");
    // These go straight to the registry because Range::Load would first write JSON into the
    // temporary folder, while this registry reads from the content folder.
    auto* shot = range.assets.Load<ProjectileDescription>("Spider/Projectiles/TurretShot");
    auto* ball = range.assets.Load<ProjectileDescription>("Spider/Projectiles/LightningBall");
    auto* laser = range.assets.Load<LaserDescription>("Spider/Projectiles/TurretLaser");
    auto* explosion = range.assets.Load<ExplosionDescription>("Spider/Projectiles/ShotExplosion");
    ASSERT_TRUE(shot && ball && laser && explosion);

    // On the enemies' layer: the Spider's hull, on its own layer, is never hit by its own shots.
    constexpr int EnemyLayer = 10;
    const engine::Vec2 box{0.5f, 0.5f};
    // The layer is passed explicitly, since AddTarget would otherwise put the target on layer 9.
    auto& shotTarget = range.AddTarget("ShotTarget", {-10.0f, 0.0f}, 100.0f, false, box, EnemyLayer);
    auto& ballTarget = range.AddTarget("BallTarget", {-10.0f, 10.0f}, 100.0f, false, box, EnemyLayer);
    auto& laserTarget = range.AddTarget("LaserTarget", {-10.0f, 20.0f}, 100.0f, false, box, EnemyLayer);
    auto& blastTarget = range.AddTarget("BlastTarget", {-10.0f, 30.0f}, 100.0f, false, box, EnemyLayer);
    range.Frames(1);

    Projectile* s = shot->Launch(range.scene, {-16.0f, 0.0f}, {1.0f, 0.0f}, 5.0f);
    // The cast gives null when the loaded data launches another kind of projectile, and the
    // assertion below then ends the test before b is used.
    auto* b = dynamic_cast<BFGProjectile*>(ball->Launch(range.scene, {-14.0f, 10.0f}, {1.0f, 0.0f}, 5.0f));
    ASSERT_TRUE(s && b);
    b->SetDamage(1.0f);
    b->AttackDelay = 0.1f;
    ASSERT_NE(laser->Show(range.scene, {-16.0f, 20.0f}, {1.0f, 0.0f}, 9.0f, 0.3f, 2, false), nullptr);
    Explosion* blast = explosion->Show(range.scene, {-10.5f, 30.0f}, 7.0f, 1.5f, 0.0f);
    ASSERT_NE(blast, nullptr);
    // At 0.02 s a frame this is 0.6 s, in which the shot has to cover about 5.75 units, from x -16
    // to the box edge at -10.25.
    range.Frames(30);

    EXPECT_FLOAT_EQ(shotTarget.Lost(), 5.0f);
    EXPECT_GT(ballTarget.Lost(), 1.0f) << "the ball's lightning strikes before it arrives";
    EXPECT_FLOAT_EQ(laserTarget.Lost(), 9.0f);
    EXPECT_FLOAT_EQ(blastTarget.Lost(), 7.0f);
    ASSERT_NE(blast->FxExplosion(), nullptr);
    EXPECT_GT(blast->FxExplosion()->BurstCount(), 5u);
    // The log capture is a member declared before the registry, so problems reported while the
    // content loads count here as well as those from firing.
    EXPECT_EQ(range.Errors(), 0u);
    EXPECT_EQ(range.Warnings(), 0u);
}

TEST(CarriersContentTest, TheLightningBallsLightningStretchesFromTheBallToTheEnemyItStrikes)
{
    engine::SortingLayers::Set({"Background", "Default", "Wall", "Wow", "Tilemap", "Units", "Effects", "Fx", "Foreground"});
    carrierstest::Range range(DURNHOLD_SOURCE_DIR "/content");
    auto* ball = range.assets.Load<ProjectileDescription>("Spider/Projectiles/LightningBall");
    ASSERT_NE(ball, nullptr);
    // With 1000 health the target outlives strikes of 1 during the whole search below.
    range.AddTarget("Target", {-10.0f, 0.0f}, 1000.0f, false, {0.5f, 0.5f}, 10); // on the enemies' layer
    range.Frames(1);
    auto* b = dynamic_cast<BFGProjectile*>(ball->Launch(range.scene, {-16.0f, 0.0f}, {1.0f, 0.0f}, 5.0f));
    ASSERT_NE(b, nullptr);
    b->SetDamage(1.0f);
    LinkView* link = nullptr;
    // AttackDelay stays as the data has it, so the moment of the first strike is not fixed here.
    // The loop looks after each frame, for at most 1.2 s, and skips inactive children because
    // those show no lightning.
    for (int i = 0; i < 60 && !link; ++i) {
        range.Frame();
        for (engine::SceneObject* child : b->Owner().Children())
            if (auto* l = child->GetComponent<LinkView>(); l && child->ActiveSelf())
                link = l;
    }
    ASSERT_NE(link, nullptr) << "a strike shows a lightning";
    range.Frame();
    ASSERT_NE(link->View(), nullptr);
    // Placed in the physics step, before the ball's own move in it (the link rides on the ball).
    const float step = 0.2f;
    EXPECT_NEAR(link->Owner().Position().x, b->Owner().Position().x, 1e-4f) << "it starts at the ball";
    // The length is measured to the target's centre at -10: with the ball at -13 it should be 3.
    // The ball moves on after the link is placed, and the 0.2 allowed for one step covers speeds
    // up to 10 units a second.
    EXPECT_NEAR(link->View()->Size().x, -10.0f - b->Owner().Position().x, step) << "it reaches the enemy";
    EXPECT_NEAR(link->Owner().Rotation(), 0.0f, 1e-3f) << "pointing at it";
    EXPECT_EQ(range.Errors(), 0u);
}

} // namespace
} // namespace durnhold
