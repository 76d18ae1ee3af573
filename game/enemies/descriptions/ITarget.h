#pragma once
// One test a condition executor applies to a unit with the step's value. Targets are plain objects stored in
// the description assets and shared by every enemy; one kind may serve several value types, so the designer
// data base is virtual.
#include "engine/assets/Describable.h"

namespace durnhold {

class IUnitEntity;

template <class T>
class ITarget : public virtual engine::assets::Describable {
public:
    virtual bool CheckCompleted(IUnitEntity& entity, const T& custom) = 0;
};

} // namespace durnhold
