/*
 * Gathers the switches from three places each frame: the settings object, the platform's overlay
 * provider and a static timer value of the boss description. The snapshot is compared with the
 * last one shown, and the label is touched only when they differ.
 */
#include "game/screens/cheats/ShowCheatStatus.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/enemies/boss/BossDescription.h"

namespace durnhold {
namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
} // namespace

std::string ShowCheatStatus::StatusText(bool freeForSale, bool turnOffTutorial, bool overlayCallback, int bossTimerOverride,
                                        bool spawnWaveWithHeadswarms)
{
    return fmt::format("Free combat updates: {}\nTurn off tutorials: {}\nOverlay callback: {}\nBoss timer override: {}\n"
                       "Spawn wave with Headswarms: {}\n",
                       Flag(freeForSale), Flag(turnOffTutorial), Flag(overlayCallback), bossTimerOverride,
                       Flag(spawnWaveWithHeadswarms));
}

void ShowCheatStatus::OnStarted() { m_Label = Owner().GetComponent<engine::ui::Label>(); }

void ShowCheatStatus::OnUpdate()
{
    engine::ui::Label* label = m_Label.Get();
    if (!label)
        return;
    Values now;
    // Without a settings object its three switches read as off, while the overlay and timer lines
    // still show their real values.
    if (cheatsSettings) {
        now.freeForSale = cheatsSettings->freeForSaleAtRuntime;
        now.turnOffTutorial = cheatsSettings->turnOffTutorialAtRuntime;
        now.spawnWave = cheatsSettings->spawnWaveWithHeadswarms;
    }
    const IOverlayProvider* overlay = PlatformOverlay::PlatformInstance();
    now.overlayCallback = overlay && overlay->IsCallbackEnabled();
    now.bossTimer = BossDescription::overrideTimerSeconds;
    // The flag forces the first text: with all switches off and a timer of 0 the snapshot equals
    // the default m_Shown, and the label would never be filled.
    if (m_HasShown && now == m_Shown)
        return;
    m_Shown = now;
    m_HasShown = true;
    ++m_Rebuilds;
    label->SetText(StatusText(now.freeForSale, now.turnOffTutorial, now.overlayCallback, now.bossTimer, now.spawnWave));
}

} // namespace durnhold
