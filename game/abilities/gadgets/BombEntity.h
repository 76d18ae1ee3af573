#pragma once
// One bomb: it arms when it leaves the Spider free or is dropped outside it, counts down on real time while
// its view lives, then breaks the current branch's blocks within its radius, throws the bodies the blast
// finds away and goes. A pick stops the countdown; the next drop outside starts it again from the full time.
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/abilities/hoover/ICarriedItem.h"

namespace engine {
class Collider;
class SceneObject;
} // namespace engine

namespace durnhold {

class BombDescription;
class BombView;
class SpiderEntity;
class WorldEntity;

class BombEntity final : public ICarriedItem {
public:
    // blast: where the explosion lists the colliders it finds, its size the most it handles; blockPositions:
    // the cells it struck, both the ability's, sized once.
    BombEntity(const BombDescription& description, BombView& view, WorldEntity* world, SpiderEntity* spider,
               std::span<engine::Collider*> blast, std::vector<engine::Vec3Int>& blockPositions);
    ~BombEntity() override;
    BombEntity(const BombEntity&) = delete;
    BombEntity& operator=(const BombEntity&) = delete;

    // Arms unless held or the Spider is dashing.
    void TryBoom();
    // Starts a fresh countdown.
    void Boom();
    void OnPick();
    void OnDrop();
    bool CanPick() const { return !m_PickLocked; }
    void PhysicBoom(engine::Collider& hit, engine::Vec2 bombPosition);
    // Lets go of the view's events and destroys its object.
    void DestroyBomb();

    // ICarriedItem
    engine::Vec2 Position() const override;
    bool PickLocked() const override { return m_PickLocked; }
    void PushOut(engine::Vec3 position, float force) override;

    int Weight() const;
    bool IntoTheSpider() const;
    bool IsPicked() const { return m_IsPicked; }
    bool IsCountingDown() const { return m_Countdown.has_value(); }
    BombView* View() const { return m_View.Get(); }
    engine::SceneObject* SceneObject() const;

    float Radius = 0.0f;
    int Damage = 0;

    engine::Event<BombEntity&> OnBombExplosion;
    engine::Event<BombEntity&> OnBombPicked;

private:
    engine::async::Task<void> Countdown(engine::Ref<BombView> view, std::stop_token token);
    void Explode(BombView& view);
    void CancelCountdown();

    const BombDescription& m_Description;
    engine::Ref<BombView> m_View;
    WorldEntity* m_World;
    SpiderEntity* m_Spider;
    std::span<engine::Collider*> m_Blast;
    std::vector<engine::Vec3Int>& m_BlockPositions;
    bool m_IsPicked = false;
    bool m_PickLocked = false;
    std::optional<std::stop_source> m_Countdown;
    engine::async::Task<void> m_CountdownTask;
    engine::ScopedConnection m_ExitFromSpider, m_Drop, m_Pick;
};

} // namespace durnhold
