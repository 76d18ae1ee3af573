#pragma once
// The Spider's statuses by name, as designer data spells them.
#include <array>
#include <string_view>

#include "engine/assets/FieldReader.h"
#include "game/porting/mobile/SpiderStatus.h"

namespace engine::assets {
template <>
struct EnumNames<durnhold::SpiderStatus> {
    static constexpr std::array<std::string_view, 7> Names{"Waiting",   "Immobilized",     "Mobilized", "Docking",
                                                           "Undocking", "WaitingInSpider", "CanDocking"};
};
} // namespace engine::assets
