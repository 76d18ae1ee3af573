/*
 * Enabling pauses each listed channel kind and disabling resumes it.
 */
#pragma once
// Pauses audio channel kinds while its window is shown.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/audio/ChannelType.h"

namespace durnhold {

class DisableChannelsState final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DisableChannelsState)

    std::vector<ChannelType> channels;

    template <class V>
    void Describe(V& v)
    {
        v("channels", channels);
    }

protected:
    void OnEnabled() override;
    // Walks the same list as OnEnabled, so a kind taken out while enabled would not be resumed
    // here.
    void OnDisabled() override;
};

} // namespace durnhold
