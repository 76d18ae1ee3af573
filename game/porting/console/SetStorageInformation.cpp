/*
 * Answers a storage provider's questions about a save from its name and the detail asked for,
 * ignoring the user index and data; OnUpdate hands that function over once.
 */
#include "game/porting/console/SetStorageInformation.h"

#include "game/core/platform/PlatformProvider.h"

namespace durnhold {
namespace {
// Starting rfind at 0 lets it match at the front alone; an empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
} // namespace

std::string SetStorageInformation::GetStorageInformation(const std::string& saveName, int, StorageDetail detail,
                                                         const std::vector<unsigned char>&)
{
    switch (detail) {
    case StorageDetail::Title:
        return "Durnhold";
    case StorageDetail::SubTitle:
        if (StartsWith(saveName, PreferencesStorageName))
            return "Settings";
        // A profile save is named by its slot digit and the profile name; an empty name has no digit to drop.
        return "Save " + (saveName.empty() ? std::string() : saveName.substr(1));
    // By the naming above, "2Anna" has the subtitle "Save Anna", while its description is the
    // general one for saves.
    case StorageDetail::Description:
        if (StartsWith(saveName, PreferencesStorageName) || StartsWith(saveName, "Settings"))
            return "Settings for Durnhold.";
        return "Save for Durnhold.";
    }
    return {};
}

void SetStorageInformation::OnUpdate()
{
    IStorageProvider* storage = PlatformStorage::PlatformInstance();
    if (!storage)
        return;
    // The callback is a static function, so it does not depend on this component staying alive.
    storage->SetInformationProvider(&SetStorageInformation::GetStorageInformation);
    SetEnabled(false);
}

} // namespace durnhold
