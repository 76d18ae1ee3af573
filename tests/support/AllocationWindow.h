#pragma once
// The allocation count of the calling thread and a window over it. Any test source may include this; the
// counting itself comes from AllocationCounter.h, included in exactly one source file of the program.
namespace testsupport {

inline thread_local unsigned long long t_AllocationCount = 0;

// Allocations on this thread since the window was opened.
class AllocationWindow {
public:
    AllocationWindow() : m_Start(t_AllocationCount) {}
    unsigned long long Count() const { return t_AllocationCount - m_Start; }

private:
    unsigned long long m_Start;
};

} // namespace testsupport
