#pragma once
// Debug command: the chosen profile gains one key.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class ProfileEntityContainer;

class Command_AddKey final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_AddKey)

    void Inject(ProfileEntityContainer* container) { _profileEntityContainer = container; }
    void AddKey();

    template <class V>
    void Describe(V&)
    {
    }

private:
    ProfileEntityContainer* _profileEntityContainer = nullptr;
};

} // namespace durnhold
