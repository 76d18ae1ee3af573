/*
 * Runs the look and physics of a loose item's scene object. OnStarted applies the freeze and hide
 * flags, and OnPickup lifts both. m_IsIgnoring starts true, so contacts with loot are collected in
 * m_Ignored from the beginning until the item calls DisableIgnoringCollisions; nothing opens the
 * window again.
 */
#include "game/wall/loot/ResourceView.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

namespace durnhold {
namespace {
// Searches depth first, a node before its children, so the first renderer in tree order wins. The
// fields pointer is set only on a hit and points into the template, which must outlive its use.
const engine::templates::ObjectNode* FirstWithSprite(const engine::templates::ObjectNode& node, const nlohmann::json*& fields)
{
    for (const auto& component : node.Components)
        if (component.Type && component.Type->Name == engine::SpriteRenderer::StaticTypeName) {
            fields = &component.Fields;
            return &node;
        }
    for (const auto& child : node.Children)
        if (const auto* found = FirstWithSprite(child, fields))
            return found;
    return nullptr;
}
} // namespace

// Inactive children count too, so a part that is switched off is still found.
engine::Collider* ResourceView::Collider() const { return Owner().GetComponentInChildren<engine::Collider>(/*includeInactive*/ true); }
engine::Rigidbody* ResourceView::Rigidbody() const { return Owner().GetComponentInChildren<engine::Rigidbody>(/*includeInactive*/ true); }
engine::SpriteRenderer* ResourceView::SpriteRenderer() const
{
    return Owner().GetComponentInChildren<engine::SpriteRenderer>(/*includeInactive*/ true);
}

void ResourceView::OnStarted()
{
    ChangeFreezeState(IsKinematicBeforeFirstPickup);
    SetAlpha(IsHideBeforeFirstPickup ? 0.0f : 1.0f);
}

void ResourceView::SetAlpha(float alpha)
{
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) {
        // Only alpha changes; the tint survives hiding and showing.
        engine::Color c = renderer->GetColor();
        c.a = alpha;
        renderer->SetColor(c);
    }
}

void ResourceView::ChangeFreezeState(bool frozen)
{
    if (engine::Rigidbody* body = Rigidbody())
        body->SetFrozen(frozen);
}

void ResourceView::OnPickup()
{
    SetAlpha(1.0f);
    ChangeFreezeState(false);
    if (!DisableObjectOnRopping.empty())
        if (engine::SceneObject* child = Owner().FindChild(DisableObjectOnRopping))
            child->SetActive(false);
}

// Distance has no effect: directions (0, 10) and (0, 0.1) with a power of 5 both give the impulse
// (0, 5).
void ResourceView::PushToDirection(engine::Vec2 direction, float power)
{
    const engine::Vec2 unit = direction.Normalized(); // zero at a length of 1e-5 or less
    if (engine::Rigidbody* body = Rigidbody())
        body->ApplyImpulse(unit * power);
}

void ResourceView::OnCollisionEnter(const engine::Collision& collision)
{
    if (!m_IsIgnoring || !collision.collider)
        return;
    engine::Collider* own = Collider();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    if (!own || !world || collision.collider->Owner().Layer() != Owner().Layer())
        return;
    world->IgnoreCollision(*own, *collision.collider, true);
    // Remembered by handle, since the other item can be destroyed before the window closes.
    m_Ignored.emplace_back(collision.collider);
}

void ResourceView::DisableIgnoringCollisions()
{
    m_IsIgnoring = false;
    engine::Collider* own = Collider();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    // An item taken meanwhile is gone from the list by itself: its handle reads as none.
    for (const auto& other : m_Ignored)
        if (engine::Collider* collider = other.Get(); collider && own && world)
            world->IgnoreCollision(*own, *collider, false);
    m_Ignored.clear();
}

// Reads the sprite reference from the template's raw fields, so no second object is made. Any
// missing piece leaves the present sprite; colour, body and collider stay as they are, so a hidden
// item stays hidden.
void ResourceView::UpdateRender(const engine::templates::Template& view)
{
    const nlohmann::json* fields = nullptr;
    if (!FirstWithSprite(view.Root(), fields) || !fields || !view.Assets())
        return;
    auto it = fields->find("Sprite");
    if (it == fields->end() || !it->is_string())
        return;
    if (const auto* sprite = view.Assets()->Load<engine::Sprite>(it->get<std::string>()))
        if (engine::SpriteRenderer* renderer = SpriteRenderer())
            renderer->SetSprite(sprite);
}

// Adds a listener on each call, so call it once per joint.
void ResourceView::WatchJoint(engine::SpringJoint& joint)
{
    joint.OnJointBreak.Add(*this, [this] { OnRoppingBreak.Raise(); });
}

} // namespace durnhold
