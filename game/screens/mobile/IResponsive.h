#pragma once
// A component with a layout for screens narrower than 16:9 and one for 16:9 and wider; its ResponsiveElement
// switches it when the screen crosses the line.

namespace durnhold {

class IResponsive {
public:
    virtual ~IResponsive() = default;
    virtual void SwitchToResolutionNarrowerThan16To9() = 0;
    virtual void SwitchToResolutionEqualOrWiderThan16To9() = 0;
};

} // namespace durnhold
