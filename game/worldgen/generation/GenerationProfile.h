#pragma once
// What world generation reads and writes of the chosen profile: the story notes already read, the relics
// already found (never placed again) and the rooms of the last start branch (rewritten when a run rolls
// one). A view of three lists that the profile owns; a default view stands for "no profile".
#include <string>
#include <vector>

namespace durnhold {

struct GenerationProfile {
    const std::vector<std::string>* LastNoteKeys = nullptr;
    const std::vector<std::string>* LockedGenerationRelics = nullptr;
    std::vector<std::string>* StartDungeonNames = nullptr;

    // Any profile record with these three lists: the chosen ProfileEntity, or a test's own record.
    template <class Profile>
    static GenerationProfile Of(Profile& profile)
    {
        return {&profile.LastNoteKeys, &profile.LockedGenerationRelics, &profile.StartDungeonNames};
    }

    bool IsLocked(const std::string& relicName) const
    {
        if (!LockedGenerationRelics)
            return false;
        for (const std::string& name : *LockedGenerationRelics)
            if (name == relicName)
                return true;
        return false;
    }
};

} // namespace durnhold
