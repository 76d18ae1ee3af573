#pragma once
// When an achievement is earned: a condition over the statistics, written inline in the achievement asset
// with its "$type".
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"

namespace durnhold {

class SdkController;

class IAchievementCondition : public engine::assets::Describable {
public:
    virtual bool IsCompleted(SdkController& sdk) const = 0;
};

} // namespace durnhold
