#pragma once
// The phone layout's button for the hero dash.
// While Active is false it stays hidden and cannot be pressed; the gameplay input dispatcher's switches
// write the flag (all on once the dispatcher is made).

namespace durnhold {

class HeroDashButton {
public:
    static inline bool Active = false;
};

} // namespace durnhold
