/*
 * Runs one bomb's logic over a BombView that may go before it does, so the view is looked up again
 * through m_View at each use. The view's exit and drop events lead to Boom, which starts a
 * cancellable countdown task, and a pick cancels that task. When the delay runs out, Explode
 * strikes the blocks, pushes the bodies found, raises OnBombExplosion and then destroys the view's
 * object.
 */
#include "game/abilities/gadgets/BombEntity.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/abilities/gadgets/BombDescription.h"
#include "game/abilities/gadgets/BombView.h"
#include "game/abilities/gadgets/SeismicWave.h"
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

BombEntity::BombEntity(const BombDescription& description, BombView& view, WorldEntity* world, SpiderEntity* spider,
                       std::span<engine::Collider*> blast, std::vector<engine::Vec3Int>& blockPositions)
    : m_Description(description), m_View(&view), m_World(world), m_Spider(spider), m_Blast(blast), m_BlockPositions(blockPositions)
{
    m_ExitFromSpider = view.OnExitFromSpider.AddScoped([this] { TryBoom(); });
    m_Drop = view.OnDrop.AddScoped([this] { OnDrop(); });
    m_Pick = view.OnPick.AddScoped([this] { OnPick(); });
    // The condition captures this and is not a scoped connection, so the destructor and
    // DestroyBomb have to empty it by hand.
    view.SetPickCondition([this] { return CanPick(); });
}

BombEntity::~BombEntity()
{
    // The countdown never wakes into a bomb that is gone.
    CancelCountdown();
    if (BombView* view = m_View.Get())
        view->SetPickCondition({});
}

engine::Vec2 BombEntity::Position() const
{
    const BombView* view = m_View.Get();
    return view ? view->Position() : engine::Vec2{};
}

int BombEntity::Weight() const { return m_Description.DraggingWeight; }

bool BombEntity::IntoTheSpider() const
{
    const BombView* view = m_View.Get();
    return view && view->IntoTheSpider();
}

engine::SceneObject* BombEntity::SceneObject() const
{
    BombView* view = m_View.Get();
    return view ? &view->Owner() : nullptr;
}

void BombEntity::PushOut(engine::Vec3 position, float force)
{
    BombView* view = m_View.Get();
    if (force == 0.0f || !view)
        return;
    // The position is a point to move towards, not a direction: a bomb at (2, 1) given (5, 1) is
    // pushed along (3, 0).
    view->PushToDirection(engine::Vec2{position.x, position.y} - view->Position(), force);
    if (!view->IsActivated())
        view->Activate();
}

void BombEntity::TryBoom()
{
    // An exit during a dash or while held starts nothing; with no Spider set, only the held flag
    // counts.
    if (m_IsPicked || (m_Spider && m_Spider->IsDash()))
        return;
    Boom();
}

void BombEntity::CancelCountdown()
{
    if (m_Countdown) {
        m_Countdown->request_stop();
        m_Countdown.reset();
    }
}

void BombEntity::Boom()
{
    BombView* view = m_View.Get();
    if (!view || view->IsGone())
        return;
    if (view->Owner().Parent())
        view->Owner().SetParent(nullptr);
    // The running countdown is stopped before its source is replaced; otherwise an earlier task
    // could still reach Explode ahead of the full new delay.
    CancelCountdown();
    m_Countdown.emplace();
    view->RenderTickable();
    m_CountdownTask = Countdown(m_View, m_Countdown->get_token());
}

// Bound to the view: a bomb replaced at an undocking, or whose object went otherwise, never wakes to blast.
engine::async::Task<void> BombEntity::Countdown(engine::Ref<BombView> view, std::stop_token token)
{
    co_await engine::async::Delay(m_Description.TimeToExplosion, token);
    BombView* live = view.Get();
    if (!live || live->IsGone())
        co_return;
    // Cleared before the blast, so IsCountingDown is already false for the explosion's handlers
    // and DestroyBomb does not request a stop on the task it is running in.
    m_Countdown.reset();
    Explode(*live);
}

void BombEntity::Explode(BombView& view)
{
    // Locked first and never unlocked, so a pick raised during the blast is ignored.
    m_PickLocked = true;
    const engine::Vec2 at = view.Position();
    int found = 0;
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current())
        found = physics->OverlapCircle(at, Radius, m_Blast);
    view.StopRenderTickable();
    view.RenderExplosion(Radius);
    // Blocks go by whole cells, bodies by the exact radius: with Radius 2.8 the overlap above
    // searches 2.8 units, while the strike covers 2 cells.
    SeismicWave::Strike(m_World, m_BlockPositions, at, static_cast<int>(std::trunc(Radius)), /*isStopIfUnbreakableBlock*/ true, Damage);
    // The loot the blast made is not among the colliders found before it.
    for (int i = 0; i < found; ++i)
        if (engine::Collider* hit = m_Blast[static_cast<std::size_t>(i)])
            PhysicBoom(*hit, at);
    // The handlers still find the view in place. They must not free this object, because
    // DestroyBomb runs on it next.
    OnBombExplosion.Raise(*this);
    DestroyBomb();
}

void BombEntity::PhysicBoom(engine::Collider& hit, engine::Vec2 bombPosition)
{
    engine::Rigidbody* body = hit.AttachedRigidbody();
    if (!body)
        return;
    // Normalizing makes the impulse independent of distance: a collider 3 right and 4 up gives
    // (0.6, 0.8), so a power of 10 applies (6, 8).
    const engine::Vec2 direction = (hit.Owner().Position() - bombPosition).Normalized();
    const float power = m_Description.PhysicExplosionPower;
    body->ApplyImpulse({direction.x * power, direction.y * power});
}

void BombEntity::OnPick()
{
    BombView* view = m_View.Get();
    if (m_PickLocked || !view)
        return;
    CancelCountdown();
    view->StopRenderTickable();
    m_IsPicked = true;
    OnBombPicked.Raise(*this);
}

void BombEntity::OnDrop()
{
    m_IsPicked = false;
    // A drop inside the Spider starts nothing; the later exit event arms the bomb through TryBoom.
    if (BombView* view = m_View.Get(); view && !view->IntoTheSpider())
        Boom();
}

void BombEntity::DestroyBomb()
{
    // Disconnected before the object is destroyed, so nothing the view raises on its way out can
    // arm the bomb again.
    m_ExitFromSpider.Disconnect();
    m_Drop.Disconnect();
    m_Pick.Disconnect();
    CancelCountdown();
    if (BombView* view = m_View.Get()) {
        view->SetPickCondition({});
        view->DestroyObject();
    }
}

} // namespace durnhold
