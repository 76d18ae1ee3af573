#pragma once
// The phone layout's button that undocks the Spider from the wall.
// While Active is false it stays hidden and cannot be pressed; the gameplay input dispatcher's switches
// write the flag (all on once the dispatcher is made).

namespace durnhold {

class UndockingButton {
public:
    static inline bool Active = false;
};

} // namespace durnhold
