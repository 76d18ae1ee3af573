#pragma once
// One row of a parameter list: the parameter's localized name ("UI/" + the tag's asset name) and its value,
// with one decimal when it has a fraction, else none. The relic shop's popup makes one per shown parameter.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class ParamView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ParamView)

    static constexpr const char* LocTable = "UI/";

    std::string Header; // path to the name's LocalizedCanvasText
    std::string Value;  // path to the value's label

    template <class V>
    void Describe(V& v)
    {
        v("Header", Header);
        v("Value", Value);
    }

    void Set(const TalentParameterTag* tag, float value);
    // "F1" when the remainder of value by 1 (signed like value) is at least the smallest positive float,
    // else "F0": 2.5 gives "2.5", 3 gives "3", -2.5 gives "-3" (rounded half away from zero).
    static std::string FormatValue(float value);
};

} // namespace durnhold
