#pragma once
// A designer-set numeric condition: an operator and a reference value (achievement statistics, tutorial
// conditions on Dust or on the number of turrets). The tested value is the left operand: with Greater and
// Value 5, IsMet(6) holds.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/assets/FieldReader.h"
#include "game/core/utils/CompareOperator.h"

namespace durnhold {

template <class T>
struct Comparator {
    CompareOperator Operator = CompareOperator::Equal;
    T Value{}; // the reference value

    // Throws std::logic_error for an operator outside 0-4; loading already refuses one (see Describe).
    bool IsMet(const T& other) const
    {
        switch (Operator) {
        case CompareOperator::Equal: return other == Value;
        case CompareOperator::Greater: return other > Value;
        case CompareOperator::Less: return other < Value;
        case CompareOperator::GreaterOrEqual: return other >= Value;
        case CompareOperator::LessOrEqual: return other <= Value;
        }
        throw std::logic_error("Comparator: operator " + std::to_string(static_cast<int>(Operator)) + " is not one of 0-4");
    }

    template <class V>
    void Describe(V& v)
    {
        v("Operator", Operator);
        v("Value", Value);
        // A damaged number must not reach IsMet, where a per-frame condition would throw.
        if constexpr (std::is_same_v<V, engine::assets::FieldReader>) {
            if (!IsValidCompareOperator(Operator)) {
                v.Error(v.FieldPath("Operator"),
                        "expected an operator from 0 (Equal) to 4 (LessOrEqual), got " + std::to_string(static_cast<int>(Operator)));
                Operator = CompareOperator::Equal;
            }
        }
    }
};

} // namespace durnhold
