/*
 * Looks up states and parameters by name with a linear scan and works out how long a state lasts.
 */
#include "engine/render/AnimatorController.h"

namespace engine {

float AnimatorState::Duration() const
{
    // Frames take precedence over Length: 6 frames at 12 per second last 0.5 s. A rate of zero or
    // less gives 0.
    if (!Frames.empty())
        return FrameRate > 0.0f ? static_cast<float>(Frames.size()) / FrameRate : 0.0f;
    return Length > 0.0f ? Length : 0.0f;
}

int AnimatorController::FindState(std::string_view name) const
{
    // If two states share a name, the first one is found.
    for (size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const
{
    for (size_t i = 0; i < Parameters.size(); ++i)
        if (Parameters[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

std::string AnimatorController::Label() const { return AssetPath().empty() ? std::string("an animator controller") : AssetPath(); }

} // namespace engine
