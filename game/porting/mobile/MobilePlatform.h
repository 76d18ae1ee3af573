#pragma once
// The platform switch: this build is the phone build, so the touch paths of input, cursor and shop are on
// everywhere (on a desktop the mouse stands in for a finger).

namespace durnhold {

class MobilePlatform {
public:
    static constexpr bool IsMobile() { return true; }
};

} // namespace durnhold
