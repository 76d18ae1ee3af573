#pragma once
// The seismic generator's scene object: a carried gadget that switches on and off through its animator, plays
// its wave sound and breaks apart with an effect.
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/abilities/gadgets/CarriedGadgetView.h"
#include "game/core/audio/AudioClipContext.h"

namespace durnhold {

class SeismicGeneratorDescription;

class SeismicGenerator final : public CarriedGadgetView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SeismicGenerator)

    static constexpr const char* OnActivate = "OnActivate";
    static constexpr const char* OnDeactivate = "OnDeactivate";

    const engine::templates::Template* FxRuin = nullptr;
    AudioClipContext FxRuinSound;
    AudioClipContext WaveSound;

    template <class V>
    void Describe(V& v)
    {
        DescribeGadget(v);
        v("FxRuin", FxRuin);
        v("FxRuinSound", FxRuinSound);
        v("WaveSound", WaveSound);
    }

    void Init(engine::SceneObject& spawnPoint, const SeismicGeneratorDescription& description);
    void SetActive(bool state);
    void ShowRuinFx();
    const SeismicGeneratorDescription* Description() const { return m_Description; }

private:
    const SeismicGeneratorDescription* m_Description = nullptr;
};

} // namespace durnhold
