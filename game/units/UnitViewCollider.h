#pragma once
// Marks a collider's object as part of a unit, so contact code can find the unit behind a collider: its view
// is the nearest UnitView on this object or up its parents, found when first asked. A collider without this
// component belongs to no unit.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace durnhold {

class UnitEntity;
class UnitView;

class UnitViewCollider : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(UnitViewCollider)

    // None when no unit view holds this object.
    durnhold::UnitView* UnitView() const;
    // The view's unit; none without a view or before the unit is made.
    UnitEntity* Unit() const;

    template <class V>
    void Describe(V&)
    {
    }

private:
    mutable engine::Ref<durnhold::UnitView> m_UnitView;
};

} // namespace durnhold
