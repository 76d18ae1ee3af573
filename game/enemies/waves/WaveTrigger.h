#pragma once
// A scene component that starts a wave script when the player crosses from one tier into another: each entry
// runs at most once in the component's life, and all of them are stopped when the component goes. A crossing
// while waves are skipped is ignored, and the entries can still run at later crossings. The wall's tier-change
// event calls OnChangeTier with the two tiers' descriptions.
#include <stop_token>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/worldgen/settings/TierDescription.h" // complete: the field list resolves references by type

namespace durnhold {

class FoeEntity;

class WaveTrigger final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(WaveTrigger)

    struct WaveData {
        TierDescription* From = nullptr;
        TierDescription* To = nullptr;
        WaveSetting* Wave = nullptr;

        template <class V>
        void Describe(V& v)
        {
            v("From", From);
            v("To", To);
            v("Wave", Wave);
        }
    };

    std::vector<WaveData> Waves;

    void Inject(FoeEntity& foe) { Foe = &foe; }
    // Starts the script of every entry for this crossing that has not run yet, in order; the first entry of
    // this crossing that has already run ends the look.
    void OnChangeTier(const TierDescription* from, const TierDescription* to);
    // Whether the entry at index has run.
    bool HasRun(std::size_t index) const { return index < m_Run.size() && m_Run[index]; }

    template <class V>
    void Describe(V& v)
    {
        v("Waves", Waves);
    }

    FoeEntity* Foe = nullptr;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<bool> m_Run;
    std::stop_source m_Token{std::nostopstate};
};

} // namespace durnhold
