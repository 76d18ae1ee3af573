/*
 * Fills two global registries for the cheat screens. The first takes the component types; the
 * second ties a pair of strings, class name and method name, to a member function, which is how a
 * menu button reaches a command. The commands stand in both, while the cheat keys, the menu's
 * canvas and triggers and the status text stand only in the first. A new command therefore needs
 * its header, a type line and one method line for each call a button may make.
 */
#include "game/screens/cheats/CheatsScreensTypes.h"

#include "engine/templates/ComponentMethods.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/screens/cheats/DustCheat.h"
#include "game/screens/cheats/RadialMenuCanvas.h"
#include "game/screens/cheats/ShowCheatStatus.h"
#include "game/screens/cheats/TriggerPerformanceOverlay.h"
#include "game/screens/cheats/TriggerRadialMenu.h"
#include "game/screens/cheats/UltimateCheat.h"
#include "game/screens/cheats/commands/Command_AddDust.h"
#include "game/screens/cheats/commands/Command_AddKey.h"
#include "game/screens/cheats/commands/Command_EnableOrDisableOverlayCallback.h"
#include "game/screens/cheats/commands/Command_FreeCombatUpdates.h"
#include "game/screens/cheats/commands/Command_SpawnHeadSwarmWave.h"
#include "game/screens/cheats/commands/Command_ToggleTimerReduction.h"
#include "game/screens/cheats/commands/Command_TriggerOverlayCallback.h"
#include "game/screens/cheats/commands/Command_TurnOffTutorial.h"
#include "game/screens/cheats/commands/Command_UnlockAllAchievements.h"
#include "game/screens/cheats/commands/Command_UnlockRandomAchievement.h"
#include "game/screens/cheats/commands/Command_UnlockRelics.h"

namespace durnhold {

void RegisterCheatsScreensTypes()
{
    auto& c = engine::templates::ComponentRegistry::Main();
    // The key components are registered whatever the build settings say; each asks CheatsGate when
    // it starts and destroys itself if cheats are off.
    c.Register<DustCheat>();
    c.Register<UltimateCheat>();
    c.Register<RadialMenuCanvas>();
    // Both triggers make their own DebuggingInput when they start, so they share no action state.
    c.Register<TriggerRadialMenu>();
    c.Register<TriggerPerformanceOverlay>();
    c.Register<ShowCheatStatus>();
    // The commands start here; each has at least one entry in the method table below.
    c.Register<Command_AddDust>();
    c.Register<Command_AddKey>();
    c.Register<Command_EnableOrDisableOverlayCallback>();
    c.Register<Command_FreeCombatUpdates>();
    c.Register<Command_SpawnHeadSwarmWave>();
    c.Register<Command_ToggleTimerReduction>();
    c.Register<Command_TriggerOverlayCallback>();
    c.Register<Command_TurnOffTutorial>();
    c.Register<Command_UnlockAllAchievements>();
    c.Register<Command_UnlockRandomAchievement>();
    c.Register<Command_UnlockRelics>();

    // The menu's buttons call these by name.
    auto& m = engine::templates::ComponentMethods::Main();
    // The compiler checks the member pointer but not the strings. Renaming the method in C++ must
    // leave the string as the buttons have it, or their call finds no entry.
    m.Register<Command_AddDust>("Command_AddDust", "AddDust_100000", &Command_AddDust::AddDust_100000);
    m.Register<Command_AddKey>("Command_AddKey", "AddKey", &Command_AddKey::AddKey);
    // One type with two entries: on and off are separate methods, told apart by the second string.
    m.Register<Command_EnableOrDisableOverlayCallback>("Command_EnableOrDisableOverlayCallback", "EnableOverlayCallback",
                                                       &Command_EnableOrDisableOverlayCallback::EnableOverlayCallback);
    m.Register<Command_EnableOrDisableOverlayCallback>("Command_EnableOrDisableOverlayCallback", "DisableOverlayCallback",
                                                       &Command_EnableOrDisableOverlayCallback::DisableOverlayCallback);
    // The second string follows the method, not the class, so the two names need not resemble each
    // other.
    m.Register<Command_FreeCombatUpdates>("Command_FreeCombatUpdates", "FreeForSale", &Command_FreeCombatUpdates::FreeForSale);
    m.Register<Command_SpawnHeadSwarmWave>("Command_SpawnHeadSwarmWave", "ToggleSpawnHeadSwarmWave",
                                           &Command_SpawnHeadSwarmWave::ToggleSpawnHeadSwarmWave);
    m.Register<Command_ToggleTimerReduction>("Command_ToggleTimerReduction", "Toggle", &Command_ToggleTimerReduction::Toggle);
    m.Register<Command_TriggerOverlayCallback>("Command_TriggerOverlayCallback", "TriggerOverlayCallback",
                                               &Command_TriggerOverlayCallback::TriggerOverlayCallback);
    m.Register<Command_TurnOffTutorial>("Command_TurnOffTutorial", "TurnOffTutorial", &Command_TurnOffTutorial::TurnOffTutorial);
    m.Register<Command_UnlockAllAchievements>("Command_UnlockAllAchievements", "UnlockAllAchievements",
                                              &Command_UnlockAllAchievements::UnlockAllAchievements);
    // A method name as general as this one or "Toggle" stays unambiguous because the class name is
    // part of the pair.
    m.Register<Command_UnlockRandomAchievement>("Command_UnlockRandomAchievement", "DoIt", &Command_UnlockRandomAchievement::DoIt);
    m.Register<Command_UnlockRelics>("Command_UnlockRelics", "UnlockRelics", &Command_UnlockRelics::UnlockRelics);
}

} // namespace durnhold
