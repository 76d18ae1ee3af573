#pragma once
// Content shown only in builds for certain stores. This platform has none of them: the object is switched
// off when it is made and never shows.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class ShowOnlyInBuild final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ShowOnlyInBuild)

    static constexpr const char* Steam = "Steam";
    static constexpr const char* Gog = "Gog";
    static constexpr const char* Epic = "Epic";

    bool ShowOnSteam = false;
    bool ShowOnGog = false;
    bool ShowOnEpic = false;

    template <class V>
    void Describe(V& v)
    {
        v("ShowOnSteam", ShowOnSteam);
        v("ShowOnGog", ShowOnGog);
        v("ShowOnEpic", ShowOnEpic);
    }

protected:
    void OnCreated() override;
};

} // namespace durnhold
