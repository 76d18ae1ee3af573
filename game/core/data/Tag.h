#pragma once
// An asset used only as an identity key: two tags are one key only when they are the same asset.
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class Tag : public BalanceObject {
public:
    DURN_ASSET(Tag)
    template <class V>
    void Describe(V&) {}
};

#define DURN_TAG_KIND(Kind)                \
    class Kind : public Tag {              \
    public:                                \
        DURN_ASSET(Kind)                   \
    };

DURN_TAG_KIND(ResourceTag)
DURN_TAG_KIND(TeamTag)
DURN_TAG_KIND(TalentParameterTag)
DURN_TAG_KIND(MobSizeTag)
DURN_TAG_KIND(CursorTag)
DURN_TAG_KIND(PointTag)
DURN_TAG_KIND(TurretInputTag)
DURN_TAG_KIND(BranchTag)
DURN_TAG_KIND(TierParallaxPartTag)

#undef DURN_TAG_KIND

} // namespace durnhold
