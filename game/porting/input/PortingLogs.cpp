/*
 * Drops the message unless the flag is set; callers have built the string by then.
 */
#include "game/porting/input/PortingLogs.h"

#include "game/core/log/Log.h"

namespace durnhold {

void PortingLogs::LogDebug_Input(std::string_view message)
{
    if (Instance().input)
        Log::i(message);
}

} // namespace durnhold
