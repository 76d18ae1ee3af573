/*
 * Listens on a contact relay and passes contact starts and ends on to an animator as named
 * triggers. Creation registers the view for both kinds of contact and destruction takes it off
 * again. Each handler first filters by layer and by a non-empty trigger name, then, with
 * IsUseNormal, reads the relay collider's contacts into Points and places the view before the
 * animator is triggered. The relay, animator and view are looked up by path, an empty path meaning
 * the component's own object.
 */
#include "game/units/health/TriggerAnimationView.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {

// The angle counts from the x axis: (1, 0) gives 0 and (0, 1) gives 90.
float Degrees(engine::Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

engine::SceneObject* At(engine::SceneObject& owner, const std::string& path)
{
    return path.empty() ? &owner : owner.FindChild(path);
}

} // namespace

CollisionTriggerBase* TriggerAnimationView::Trigger() const
{
    engine::SceneObject* o = At(Owner(), TriggerPath);
    return o ? o->GetComponent<CollisionTriggerBase>() : nullptr;
}

engine::Animator* TriggerAnimationView::Animator() const
{
    engine::SceneObject* o = At(Owner(), AnimatorPath);
    return o ? o->GetComponent<engine::Animator>() : nullptr;
}

engine::SceneObject* TriggerAnimationView::View() const { return At(Owner(), ViewPath); }

void TriggerAnimationView::OnCreated()
{
    // Room for the largest fill is taken once, so FillPoints does not allocate during contacts.
    Points.reserve(MaxPoints);
    if (CollisionTriggerBase* trigger = Trigger()) {
        trigger->SetHandlerEnter(this);
        trigger->SetHandlerExit(this);
        // Kept so that destruction unregisters from this same relay without searching the path
        // again; a relay destroyed earlier reads as none and is skipped.
        m_Trigger = trigger;
    }
}

void TriggerAnimationView::OnDestroyed()
{
    if (CollisionTriggerBase* trigger = m_Trigger.Get()) {
        trigger->RemoveHandlerEnter(this);
        trigger->RemoveHandlerExit(this);
    }
}

// Replaces the list with the contacts the relay's collider has now, at most MaxPoints; without a
// collider it ends up empty.
void TriggerAnimationView::FillPoints(CollisionTriggerBase& trigger)
{
    Points.clear();
    engine::Collider* collider = trigger.Collider();
    if (!collider)
        return;
    std::array<engine::ContactPoint, MaxPoints> found{};
    const int n = collider->GetContacts(found);
    Points.assign(found.begin(), found.begin() + n);
}

void TriggerAnimationView::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(Layer, collision) || OnEnterAnimationTrigger.empty())
        return;
    if (IsUseNormal) {
        FillPoints(trigger);
        Log::e(std::to_string(Points.size()));
        const engine::ContactPoint* chosen = nullptr;
        // The list covers everything the relay's collider touches, so the first point on a wanted
        // layer is taken; it need not belong to the collider that raised this call.
        for (const engine::ContactPoint& point : Points) {
            if (point.collider)
                Log::e(point.collider->Owner().Name());
            if (point.collider && LayerMaskExtensions::Contains(Layer, *point.collider)) {
                chosen = &point;
                break;
            }
        }
        // Unlike a contact end, a start without a usable point also leaves the animator
        // untriggered.
        if (!chosen) {
            Log::e("Not finding point");
            return;
        }
        if (engine::SceneObject* view = View()) {
            view->SetPosition(chosen->point);
            // The view's up direction is its rotation plus 90, and the turn brings it onto the
            // normal. At rotation 30 up is 120; a normal of (0, 1) is 90, so the view turns by -30
            // to 0.
            const float upAngle = view->Rotation() + 90.0f;
            view->SetRotation(view->Rotation() + (Degrees(chosen->normal) - upAngle));
        }
    }
    if (engine::Animator* animator = Animator())
        animator->SetTrigger(OnEnterAnimationTrigger);
}

void TriggerAnimationView::OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(Layer, collision) || OnExitAnimationTrigger.empty())
        return;
    if (IsUseNormal) {
        FillPoints(trigger);
        // Without a point the view stays where it is; the trigger still fires.
        if (!Points.empty())
            if (engine::SceneObject* view = View()) {
                const engine::ContactPoint& first = Points.front();
                view->SetPosition(first.point);
                const float ownUpAngle = Owner().Rotation() + 90.0f;
                view->SetRotation(view->Rotation() + (Degrees(first.normal) - ownUpAngle));
            }
    }
    if (engine::Animator* animator = Animator())
        animator->SetTrigger(OnExitAnimationTrigger);
}

} // namespace durnhold
