#pragma once
// Debug command: the chosen profile gains 100000 Dust.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class ProfileEntityContainer;

class Command_AddDust final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_AddDust)

    void Inject(ProfileEntityContainer* container) { _profileEntityContainer = container; }
    void AddDust_100000();

    template <class V>
    void Describe(V&)
    {
    }

private:
    ProfileEntityContainer* _profileEntityContainer = nullptr;
};

} // namespace durnhold
