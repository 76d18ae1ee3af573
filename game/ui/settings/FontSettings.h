#pragma once
// The fonts of the user interface and the languages each one serves: one asset, bound by the project
// container. Its fields arrive with the text service that reads them.
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class FontSettings : public BalanceObject {
public:
    DURN_ASSET(FontSettings)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
