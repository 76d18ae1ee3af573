#pragma once
// The relay for trigger contacts: reports the engine's trigger enter and exit on its object.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/core/contacts/CollisionTriggerBase.h"

namespace durnhold {

class Trigger : public CollisionTriggerBase, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Trigger)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace durnhold
