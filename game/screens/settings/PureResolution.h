#pragma once
// A screen size as the options window stages it: width and height in pixels, written "1280x720".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"

namespace durnhold {

struct PureResolution {
    static constexpr float Epsilon = 0.001f;
    static constexpr float DefaultAspectRatio = 1.7777778f; // 16:9
    static constexpr char Separator = 'x';
    static constexpr const char* WidthKey = "ResolutionWidth";
    static constexpr const char* HeightKey = "ResolutionHeight";
    static const PureResolution DefaultResolution; // 1280 x 720

    std::int32_t Width = 0;
    std::int32_t Height = 0;

    PureResolution() = default;
    PureResolution(std::int32_t width, std::int32_t height) : Width(width), Height(height) {}

    bool Equals(const PureResolution& other) const { return Width == other.Width && Height == other.Height; }
    bool operator==(const PureResolution& other) const { return Equals(other); }
    std::string ToString() const;
    // Two whole numbers around an 'x'; anything else gives 0 x 0.
    static PureResolution FromString(std::string_view text);
    bool IsFitRatio(float ratio) const;

    template <class V>
    void Describe(V& v)
    {
        v("Width", Width);
        v("Height", Height);
    }
};

class PureResolutionExtensions {
public:
    // A size moved onto the ratio (always when forced): a tall one takes its height from its width, any other
    // its width from its height, cut toward zero.
    static PureResolution Fit(PureResolution resolution, bool isForce, float aspectRatio = PureResolution::DefaultAspectRatio);
};

} // namespace durnhold
