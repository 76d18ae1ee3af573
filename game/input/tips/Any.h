#pragma once
// Met when one of its conditions is, tested in order up to the first met one; an empty group is not met.
#include <memory>
#include <vector>

#include "game/input/tips/IInputCondition.h"

namespace durnhold {

class Any final : public IInputCondition {
public:
    DURN_DESCRIBABLE(Any)

    std::vector<std::unique_ptr<IInputCondition>> Group;

    bool IsMet() const override
    {
        for (const auto& condition : Group)
            if (condition && condition->IsMet())
                return true;
        return false;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Group", Group);
    }
};

} // namespace durnhold
