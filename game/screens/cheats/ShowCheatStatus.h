#pragma once
// The developers' status text of the run-time cheat switches, five lines on the label of its own object. The
// switches are read every frame; the text is rebuilt only when one of them changed.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class CheatsSettings;

class ShowCheatStatus final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ShowCheatStatus)

    CheatsSettings* cheatsSettings = nullptr;

    // The text for these values, as the label shows it.
    static std::string StatusText(bool freeForSale, bool turnOffTutorial, bool overlayCallback, int bossTimerOverride,
                                  bool spawnWaveWithHeadswarms);
    // How many times the label's text was set; for the tests.
    int Rebuilds() const { return m_Rebuilds; }

    template <class V>
    void Describe(V& v)
    {
        v("cheatsSettings", cheatsSettings);
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    struct Values {
        bool freeForSale = false, turnOffTutorial = false, overlayCallback = false, spawnWave = false;
        int bossTimer = 0;
        bool operator==(const Values&) const = default;
    };
    engine::Ref<engine::ui::Label> m_Label;
    Values m_Shown;
    bool m_HasShown = false;
    int m_Rebuilds = 0;
};

} // namespace durnhold
