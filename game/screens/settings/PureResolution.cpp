/*
 * Converts sizes to and from text and tests or adjusts their aspect ratio. Parsing is all or
 * nothing, with 0 x 0 as the failure value, so a half-read size never gets out.
 */
#include "game/screens/settings/PureResolution.h"

#include <charconv>
#include <cmath>

namespace durnhold {

const PureResolution PureResolution::DefaultResolution{1280, 720};

std::string PureResolution::ToString() const { return std::to_string(Width) + Separator + std::to_string(Height); }

namespace {
bool ParseInt(std::string_view text, std::int32_t& out)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must use up the whole text: "720" passes, while "720p" stops early and fails.
    return ec == std::errc{} && ptr == end;
}
} // namespace

PureResolution PureResolution::FromString(std::string_view text)
{
    const size_t at = text.find(Separator);
    if (at == std::string_view::npos)
        return {};
    std::string_view second = text.substr(at + 1);
    // Only the first two parts count, as a split at every separator would give them.
    if (const size_t next = second.find(Separator); next != std::string_view::npos)
        second = second.substr(0, next);
    std::int32_t w = 0, h = 0;
    if (!ParseInt(text.substr(0, at), w) || !ParseInt(second, h))
        return {};
    return {w, h};
}

bool PureResolution::IsFitRatio(float ratio) const
{
    // A zero height has no ratio and would divide by zero.
    if (Height == 0)
        return false;
    // The tolerance admits near-16:9 sizes: 1366x768 is about 0.0009 off and fits, 1360x768 is
    // about 0.007 off and does not.
    return std::fabs(ratio - static_cast<float>(Width) / static_cast<float>(Height)) <= Epsilon;
}

PureResolution PureResolutionExtensions::Fit(PureResolution resolution, bool isForce, float aspectRatio)
{
    if (!isForce && resolution.IsFitRatio(aspectRatio))
        return resolution;
    // Keeps the division below away from zero and the result from turning negative.
    if (aspectRatio <= 0.0f)
        return resolution;
    // At 16:9, 1080x1920 becomes 1080x607 and 1920x1200 becomes 2133x1200.
    if (resolution.Width < resolution.Height)
        resolution.Height = static_cast<std::int32_t>(static_cast<float>(resolution.Width) / aspectRatio);
    else
        resolution.Width = static_cast<std::int32_t>(static_cast<float>(resolution.Height) * aspectRatio);
    return resolution;
}

} // namespace durnhold
