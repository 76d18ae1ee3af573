#pragma once
// One line of a parameter list: the parameter's localized header ("UI/" + the tag's asset name) and its
// value, with one decimal only when it has a positive fractional part.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class LocalizedCanvasText;
class TalentParameterTag;

class ParamView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ParamView)

    static constexpr const char* LocTable = "UI/";

    PathRef<LocalizedCanvasText> Header;
    PathRef<engine::ui::Label> Value;

    void Set(const TalentParameterTag* tag, float value);
    // "F1" when value mod 1 (signed, as C's fmod) is at least the smallest positive float, else "F0".
    static std::string FormatValue(float value);

    template <class V>
    void Describe(V& v)
    {
        v("Header", Header.Path);
        v("Value", Value.Path);
    }
};

} // namespace durnhold
