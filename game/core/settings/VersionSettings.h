/*
 * Keeps the version as four numbers and two flags, from which the two text methods build their
 * strings on each call.
 */
#pragma once
// The version shown in the menu.
#include <string>

#include "game/core/data/BalanceObject.h"

namespace durnhold {

class VersionSettings : public BalanceObject {
public:
    DURN_ASSET(VersionSettings)

    int Major = 0;
    int Feature = 0;
    int Minor = 0;
    int Build = 0;
    bool IsDevBuild = false;
    bool EnableStats = false;

    std::string ShortVersion() const;
    std::string FullVersion() const;
    bool IsDevelopmentBuild() const { return IsDevBuild; }
    bool IsEnableStats() const { return EnableStats; }

    // Hands the visitor each field with its name; a field added without a line here stays unknown
    // to visitors.
    template <class V>
    void Describe(V& v)
    {
        v("Major", Major);
        v("Feature", Feature);
        v("Minor", Minor);
        v("Build", Build);
        v("IsDevBuild", IsDevBuild);
        v("EnableStats", EnableStats);
    }
};

} // namespace durnhold
