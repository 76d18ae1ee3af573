#pragma once
// The dock station's scene object: a carried gadget that switches on and off through its animator, draws a
// link toward the hero it serves (with an idle hum) and breaks apart with an effect.
#include <optional>
#include <stop_token>
#include <string>

#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/abilities/gadgets/CarriedGadgetView.h"
#include "game/core/audio/AudioClipContext.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class DocStationDescription;

class DocStation final : public CarriedGadgetView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DocStation)

    static constexpr const char* DeployTrigger = "OnActivate";
    static constexpr const char* DeactivateTrigger = "OnDeactivate";
    static constexpr float PPUCoef = 1.6666666f; // sprite units of link length per world unit (the link object is scaled 0.6)

    std::string LinkPath;                                // the link's sprite renderer
    const engine::templates::Template* FxRuin = nullptr; // shown where it breaks
    AudioClipContext FxRuinSound;
    AudioClipContext IdleSound;

    template <class V>
    void Describe(V& v)
    {
        DescribeGadget(v);
        v("Link", LinkPath);
        v("FxRuin", FxRuin);
        v("FxRuinSound", FxRuinSound);
        v("IdleSound", IdleSound);
    }

    void Init(engine::SceneObject& spawnPoint, const DocStationDescription& description);
    void SetActive(bool state);
    // The link along d (hero − station), |d| long.
    void ShowLink(engine::Vec2 d);
    void HideLink();
    void ShowRuinFx();
    bool IsLinkShown() const;
    engine::SpriteRenderer* Link() const;

protected:
    void OnDestroyed() override;

private:
    const DocStationDescription* m_Description = nullptr;
    std::optional<std::stop_source> m_IdleAudio;
};

} // namespace durnhold
