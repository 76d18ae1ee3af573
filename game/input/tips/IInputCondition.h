#pragma once
// A condition that guards one tip of the key-hint panel, chosen by the designers inside a tip asset.
#include "engine/assets/Describable.h"

namespace durnhold {

class IInputCondition : public engine::assets::Describable {
public:
    virtual bool IsMet() const = 0;
};

} // namespace durnhold
