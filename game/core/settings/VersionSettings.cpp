#include "game/core/settings/VersionSettings.h"

#include <fmt/format.h>

namespace durnhold {

std::string VersionSettings::ShortVersion() const { return fmt::format("{0}.{1}.{2}.{3}", Major, Feature, Minor, Build); }

std::string VersionSettings::FullVersion() const
{
    std::string text = ShortVersion();
    if (IsDevBuild)
        text += " Development";
    if (EnableStats)
        text += " Stats";
    return text;
}

} // namespace durnhold
