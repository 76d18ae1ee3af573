#pragma once
// The phone layout's button that docks the Spider at a cave entrance.
// While Active is false it stays hidden and cannot be pressed; the gameplay input dispatcher's switches
// write the flag (all on once the dispatcher is made).

namespace durnhold {

class DockingButton {
public:
    static inline bool Active = false;
};

} // namespace durnhold
