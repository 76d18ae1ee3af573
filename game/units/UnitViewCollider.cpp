/*
 * Finds the unit behind a collider's object by climbing from that object towards the root, and
 * remembers the view for later calls.
 */
#include "game/units/UnitViewCollider.h"

#include "engine/core/SceneObject.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"

namespace durnhold {

durnhold::UnitView* UnitViewCollider::UnitView() const
{
    if (durnhold::UnitView* view = m_UnitView.Get())
        return view;
    for (const engine::SceneObject* object = &Owner(); object; object = object->Parent())
        if (auto* view = object->GetComponent<durnhold::UnitView>()) {
            // Only a hit is kept: after a failed search the next call climbs again, so a view
            // added later is still found.
            m_UnitView = view;
            return view;
        }
    return nullptr;
}

UnitEntity* UnitViewCollider::Unit() const
{
    const durnhold::UnitView* view = UnitView();
    return view ? view->Entity() : nullptr;
}

} // namespace durnhold
