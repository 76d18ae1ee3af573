#pragma once
// The identity of one statistic that gameplay counts; its asset name names it.
#include "game/core/data/Tag.h"

namespace durnhold {

class Stat : public Tag {
public:
    DURN_ASSET(Stat)
};

} // namespace durnhold
