#pragma once
// One talent parameter value: a (tag, value) pair.
#include "game/core/data/Tag.h"

namespace durnhold {

struct ParamData {
    TalentParameterTag* Parameter = nullptr;
    float Value = 0.0f;

    template <class V>
    void Describe(V& v)
    {
        v("Parameter", Parameter);
        v("Value", Value);
    }
};

} // namespace durnhold
