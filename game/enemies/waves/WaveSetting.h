#pragma once
// One wave script: the root step of a tree of wave steps stored in the asset.
#include <memory>

#include "game/core/data/BalanceObject.h"
#include "game/enemies/waves/IWaveAction.h"

namespace durnhold {

class WaveSetting : public BalanceObject {
public:
    DURN_ASSET(WaveSetting)

    std::unique_ptr<IWaveAction> Wave;

    template <class V>
    void Describe(V& v)
    {
        v("Wave", Wave);
    }
};

} // namespace durnhold
