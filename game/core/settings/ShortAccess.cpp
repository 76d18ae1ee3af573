#include "game/core/settings/ShortAccess.h"

#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/VersionSettings.h"

namespace durnhold {
namespace {
ShortAccess::Slot<BuildSettings> g_Build("BuildSettings");
ShortAccess::Slot<VersionSettings> g_Version("VersionSettings");
ShortAccess::Slot<CheatsSettings> g_Cheats("CheatsSettings");
} // namespace

BuildSettings* ShortAccess::Build() { return g_Build.Get(); }
VersionSettings* ShortAccess::Version() { return g_Version.Get(); }
CheatsSettings* ShortAccess::Cheats() { return g_Cheats.Get(); }

void ShortAccess::Reset()
{
    g_Build.Reset();
    g_Version.Reset();
    g_Cheats.Reset();
}

} // namespace durnhold
