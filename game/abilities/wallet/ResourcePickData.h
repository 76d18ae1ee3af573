#pragma once
// One pending credit of the wallet: a resource, how many, and who produced it (a named producer holds the
// next credit back longer).
#include <optional>

#include "game/ui/localization/LocalizedString.h"

namespace durnhold {

class DraggingResourceDescription;

struct ResourcePickData {
    const DraggingResourceDescription* Resource = nullptr;
    std::optional<LocalizedString> ChangerName; // none: no producer named
    int Value = 0;
};

} // namespace durnhold
