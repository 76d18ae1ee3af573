#pragma once
// The porting layer's diagnostics: input lines are written only while their flag is set (off in this build).
#include <string_view>

namespace durnhold {

class PortingLogs {
public:
    static inline bool IsInputLogging = false;

    static void LogDebug_Input(std::string_view message);
};

} // namespace durnhold
