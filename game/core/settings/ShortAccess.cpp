/*
 * Ties each getter to one slot local to this translation unit, so repeated calls share the same
 * cached asset while the main registry stays the same.
 */
#include "game/core/settings/ShortAccess.h"

#include "game/core/achievements/AchievementSettings.h"
#include "game/core/achievements/SdkSettings.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/LocalizationSettings.h"
#include "game/core/settings/VersionSettings.h"

namespace durnhold {
namespace {
// A slot keeps only the pointer to its name, so the name must outlive it, as a string literal
// does.
ShortAccess::Slot<BuildSettings> g_Build("BuildSettings");
ShortAccess::Slot<VersionSettings> g_Version("VersionSettings");
ShortAccess::Slot<CheatsSettings> g_Cheats("CheatsSettings");
ShortAccess::Slot<SdkSettings> g_Sdk("SdkSettings");
ShortAccess::Slot<AchievementSettings> g_Achievements("AchievementSettings");
ShortAccess::Slot<LocalizationSettings> g_Localization("LocalizationSettings");
} // namespace

BuildSettings* ShortAccess::Build() { return g_Build.Get(); }
VersionSettings* ShortAccess::Version() { return g_Version.Get(); }
CheatsSettings* ShortAccess::Cheats() { return g_Cheats.Get(); }
SdkSettings* ShortAccess::Sdk() { return g_Sdk.Get(); }
AchievementSettings* ShortAccess::Achievements() { return g_Achievements.Get(); }
// The return type is looked up outside the class here, so it needs no namespace prefix, unlike the
// declaration inside it.
LocalizationSettings* ShortAccess::LocalizationSettings() { return g_Localization.Get(); }

void ShortAccess::Reset()
{
    g_Build.Reset();
    g_Version.Reset();
    g_Cheats.Reset();
    g_Sdk.Reset();
    g_Achievements.Reset();
    g_Localization.Reset();
    // The relic slots are not among those above, so they are emptied through their own function.
    ResetRelics();
}

} // namespace durnhold
