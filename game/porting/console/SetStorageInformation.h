#pragma once
// Tells a platform's save manager how to describe each save (title, subtitle, description). Waits every frame
// until a storage provider is set up, hands it the description callback and switches itself off. No platform
// of this build has a storage provider, so it keeps waiting.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "game/core/platform/IStorageProvider.h"

namespace durnhold {

class SetStorageInformation final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SetStorageInformation)

    // The name a storage provider keeps the preference data under; set by that provider's platform.
    static inline std::string PreferencesStorageName = "PreferencesData";

    static std::string GetStorageInformation(const std::string& saveName, int userIndex, StorageDetail detail,
                                             const std::vector<unsigned char>& data);

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnUpdate() override;
};

} // namespace durnhold
