#pragma once
// A collider that is solid after the end of the game and a trigger before it, set once when it starts.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class ProfileEntityContainer;

class EndGameDisableTrigger final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(EndGameDisableTrigger)

    std::string Collider; // the collider's object, by path; empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("Collider", Collider);
    }

    void Inject(ProfileEntityContainer* container) { m_Container = container; }

protected:
    void OnStarted() override;

private:
    ProfileEntityContainer* m_Container = nullptr;
};

} // namespace durnhold
