#pragma once
// Gives a collider's object (and its rigid body's object) one layer after the end of the game and another
// before it, once when it starts. An unknown layer name is reported and the layer kept.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class ProfileEntityContainer;

class EndgameLayerChange final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(EndgameLayerChange)

    std::string Collider; // the collider's object, by path; empty: this object
    std::string IsEndgameMaskName;
    std::string IsNotEndgameMaskName;

    template <class V>
    void Describe(V& v)
    {
        v("Collider", Collider);
        v("IsEndgameMaskName", IsEndgameMaskName);
        v("IsNotEndgameMaskName", IsNotEndgameMaskName);
    }

    void Inject(ProfileEntityContainer* container) { m_Container = container; }

protected:
    void OnStarted() override;

private:
    ProfileEntityContainer* m_Container = nullptr;
};

} // namespace durnhold
