#pragma once
// The scene object of one loose item: its body and collider, its look before the first pick-up (frozen,
// hidden), and its ignore window: while it is open, contacts with other loot on the same layer switch off
// the collisions of that pair, so items made on top of each other do not push each other away; closing it
// switches them on again.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
namespace templates {
class Template;
}
struct Collision;
class Collider;
class Rigidbody;
class SpriteRenderer;
class SpringJoint;
} // namespace engine

namespace durnhold {

class ResourceView : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ResourceView)

    std::string DisableObjectOnRopping;      // path of a child hidden at the first pick-up; empty: none
    bool IsKinematicBeforeFirstPickup = false; // frozen until the first pick-up
    bool IsHideBeforeFirstPickup = false;      // fully transparent until the first pick-up

    template <class V>
    void Describe(V& v)
    {
        v("DisableObjectOnRopping", DisableObjectOnRopping);
        v("IsKinematicBeforeFirstPickup", IsKinematicBeforeFirstPickup);
        v("IsHideBeforeFirstPickup", IsHideBeforeFirstPickup);
    }

    // The first collider and body of the object or its children.
    engine::Collider* Collider() const;
    engine::Rigidbody* Rigidbody() const;
    engine::SpriteRenderer* SpriteRenderer() const;
    bool IsIgnoring() const { return m_IsIgnoring; }
    size_t IgnoredCount() const { return m_Ignored.size(); }

    // The pick-up look: shown, free to move, the marked child hidden.
    void OnPickup();
    // An impulse of the normalised direction times power; a direction of length 1e-5 or less moves nothing.
    void PushToDirection(engine::Vec2 direction, float power);
    // Frozen: no move and no turn; otherwise free.
    void ChangeFreezeState(bool frozen);
    // Closes the ignore window: the pairs it switched off collide again.
    void DisableIgnoringCollisions();
    // Shows the sprite of the first sprite renderer of another view's template.
    void UpdateRender(const engine::templates::Template& view);
    // Watches a joint of the view: its break raises OnRoppingBreak.
    void WatchJoint(engine::SpringJoint& joint);

    // Raised when a joint of the view breaks.
    engine::Event<> OnRoppingBreak;

protected:
    void OnStarted() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void SetAlpha(float alpha);

    std::vector<engine::Ref<engine::Collider>> m_Ignored;
    bool m_IsIgnoring = true;
};

} // namespace durnhold
