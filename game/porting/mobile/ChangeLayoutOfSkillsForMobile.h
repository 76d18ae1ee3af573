#pragma once
// The flag of the phone ability bar: whether it is shown. The bar follows it every frame; the window manager
// and the talent tree window switch it together with the touch layer's flag.

namespace durnhold {

class ChangeLayoutOfSkillsForMobile {
public:
    static inline bool Active = false;
};

} // namespace durnhold
