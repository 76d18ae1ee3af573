#pragma once
// A designer-set numeric condition: an operator and a reference value; the tested value is the left
// operand. An operator outside the enumeration (a damaged asset) is an invalid-operation failure.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/FieldReader.h"

namespace durnhold {

enum class CompareOperator : int { Equal = 0, Greater = 1, Less = 2, GreaterOrEqual = 3, LessOrEqual = 4 };

template <class T>
class Comparator {
public:
    CompareOperator Operator = CompareOperator::Equal;
    T Value{};

    bool IsMet(const T& other) const
    {
        switch (Operator) {
        case CompareOperator::Equal: return other == Value;
        case CompareOperator::Greater: return other > Value;
        case CompareOperator::Less: return other < Value;
        case CompareOperator::GreaterOrEqual: return other >= Value;
        case CompareOperator::LessOrEqual: return other <= Value;
        }
        throw std::logic_error("comparison operator " + std::to_string(static_cast<int>(Operator)) + " is not one of 0-4");
    }

    template <class V>
    void Describe(V& v)
    {
        v("Operator", Operator);
        v("Value", Value);
    }
};

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::CompareOperator> {
    static constexpr std::array<std::string_view, 5> Names{"Equal", "Greater", "Less", "GreaterOrEqual", "LessOrEqual"};
};
