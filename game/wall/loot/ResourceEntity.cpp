/*
 * Ties a loose item's description to its view in the scene. Generate builds the view from the
 * description's template, after which picking, pushing and dropping work through that view; m_View
 * is a handle that reads as none once the object is gone, so each of them checks it first. Weight,
 * tag and found texts come from the current description instead and work without a view.
 */
#include "game/wall/loot/ResourceEntity.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "game/wall/story/KeyView.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/loot/ResourceView.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

ResourceEntity::ResourceEntity(const DraggingResourceDescription* description, InjectedCreatingPrefabsFactory* factory)
    : m_Description(description), m_Factory(factory)
{
}

ResourceEntity::~ResourceEntity() = default;

ResourceView* ResourceEntity::View() const { return m_View.Get(); }

void ResourceEntity::Generate(engine::Vec3 position)
{
    const auto* original = m_Description ? dynamic_cast<const engine::templates::Template*>(m_Description->View) : nullptr;
    if (!original || !m_Factory) {
        Log::e((m_Description ? m_Description->AssetPath() : std::string("A loose item")) + ": View is not a template, the item is not made");
        return;
    }
    ResourceView* view = m_Factory->Instantiate<ResourceView>(*original, {position.x, position.y}, original->Root().Rotation);
    if (!view)
        return;
    m_View = view;
    if (KeyView* key = view->Owner().GetComponentInChildren<KeyView>(/*includeInactive*/ true))
        key->Init(this);
    // A broken joint reaches the item's listeners through two events: the view raises its own, and
    // this passes it on.
    view->OnRoppingBreak.Add(*this, [this] { m_OnRoppingBreak.Raise(); });
    m_IgnoreWindow = CloseIgnoreWindow(m_View, m_Description->IgnoreResourcesCollisionsSeconds);
}

// Works only on its parameters, not on the item; the handle reads as none if the view is destroyed
// during the delay.
engine::async::Task<void> ResourceEntity::CloseIgnoreWindow(engine::Ref<ResourceView> view, double seconds)
{
    // Real time: the window also closes while the game is paused.
    co_await engine::async::Delay(seconds);
    if (ResourceView* v = view.Get())
        v->DisableIgnoringCollisions();
}

engine::Vec2 ResourceEntity::Position() const
{
    const ResourceView* view = m_View.Get();
    return view ? view->Owner().Position() : engine::Vec2{};
}

engine::SceneObject* ResourceEntity::SceneObject() const
{
    ResourceView* view = m_View.Get();
    return view ? &view->Owner() : nullptr;
}

int ResourceEntity::Weight() const { return m_Description ? m_Description->Weight : 0; }
ResourceTag* ResourceEntity::Tag() const { return m_Description ? m_Description->ResourceTag : nullptr; }
bool ResourceEntity::IsIgnoreHoover() const { return m_Description && m_Description->IsIgnoreHoover; }
// Null for an absent description as well as for one of another type, so the relic getters below
// need only this one check.
const DraggingRelicDescription* ResourceEntity::Relic() const { return dynamic_cast<const DraggingRelicDescription*>(m_Description); }
bool ResourceEntity::IsRelic() const { return Relic() != nullptr; }
engine::assets::Asset* ResourceEntity::Ability() const { return Relic() ? Relic()->Ability : nullptr; }
std::string ResourceEntity::FoundTitle() const { return Relic() ? Relic()->FoundTitle : std::string(); }
std::string ResourceEntity::FoundDesc() const { return Relic() ? Relic()->FoundDesc : std::string(); }

// With the item at (2, 1) and a point at (5, 5) the direction is (3, 4), which the view normalises
// to (0.6, 0.8); a force of 10 gives an impulse of (6, 8).
void ResourceEntity::PushOut(engine::Vec3 position, float force)
{
    ResourceView* view = m_View.Get();
    if (!view)
        return;
    if (force == 0.0f)
        force = m_Description ? m_Description->PushForce : 0.0f;
    const engine::Vec2 at = Position();
    view->PushToDirection({position.x - at.x, position.y - at.y}, force);
}

bool ResourceEntity::OnPick(engine::Rigidbody& body)
{
    ResourceView* view = m_View.Get();
    if (!view)
        return false;
    engine::SceneObject& object = view->Owner();
    engine::SpringJoint* joint = object.GetComponent<engine::SpringJoint>();
    // A joint left from an earlier pick is reused and already watched; watching it again would
    // raise the break event twice.
    if (!joint) {
        joint = &object.AddComponent<engine::SpringJoint>();
        view->WatchJoint(*joint);
    }
    joint->DampingRatio = 0.3f;
    joint->Distance = 0.4f;
    // 200 applies when there is no description or it has no drag settings.
    joint->BreakForce = m_Description && m_Description->DragSettings ? m_Description->DragSettings->BreakForce : 200.0f;
    joint->SetConnectedBody(&body);
    view->OnPickup();
    return true;
}

// Only the joint goes; the look set by OnPickup stays, so a dropped item remains visible and free
// to move.
void ResourceEntity::OnDrop()
{
    ResourceView* view = m_View.Get();
    if (!view)
        return;
    if (engine::SpringJoint* joint = view->Owner().GetComponent<engine::SpringJoint>())
        view->OwnerScene().Destroy(*joint);
}

void ResourceEntity::Dispose()
{
    OnDrop();
    if (ResourceView* view = m_View.Get())
        view->OwnerScene().Destroy(view->Owner());
    // With the handle empty, a second Dispose does nothing.
    m_View.Reset();
}

} // namespace durnhold
