#pragma once
// The base of the descriptions of the gadgets a relic found in the wall unlocks (bomb, radar, drones, ...):
// the unlock flag is the designer flag Unlock, and every time it is set to true OnUnlock is raised, also when
// it already was; the gadget listens for it to start working. Its disposal at the end of a run clears it.
#include "engine/core/Event.h"
#include "game/hero/talents/AbilityDescription.h"

namespace durnhold {

class RelicAbilityDescription : public AbilityDescription {
public:
    DURN_ASSET(RelicAbilityDescription)

    bool Unlock = false;

    bool IsUnlocked() const override { return Unlock; }
    void SetIsUnlocked(bool isUnlocked) override;

    engine::Event<> OnUnlock;

    template <class V>
    void Describe(V& v)
    {
        AbilityDescription::Describe(v);
        v("Unlock", Unlock);
    }
};

} // namespace durnhold
