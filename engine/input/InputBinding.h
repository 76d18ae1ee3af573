#pragma once
// One binding of an action to a control path, with an optional override. The asset's path stays as the
// default; the effective path is the override when there is one.
#include <optional>
#include <string>

#include "engine/input/InputControlPath.h"

namespace engine::input {

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;         // the asset's (default) path
    std::string overridePath; // empty: no override
    std::string action;       // the name of the action it drives
    std::string groups;
    std::optional<InputControlPath> resolved; // the effective path parsed; null binds nothing

    const std::string& EffectivePath() const { return overridePath.empty() ? path : overridePath; }
};

} // namespace engine::input
