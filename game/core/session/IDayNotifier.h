#pragma once
// A run service that wants to hear when a day ends (night falls).

namespace durnhold {

class IDayNotifier {
public:
    virtual ~IDayNotifier() = default;
    virtual void ResetDays(int day) = 0;
    virtual void DayEnded(int day) = 0;
};

} // namespace durnhold
