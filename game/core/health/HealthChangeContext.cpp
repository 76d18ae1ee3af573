/*
 * Words a health change as one sentence: Delta -2.5 on a victim named Spider without a changer
 * gives "Spider change health on -2.5 of Null Unit."
 */
#include "game/core/health/HealthChangeContext.h"

#include <fmt/format.h>

#include "game/core/health/IHealthReceiver.h"
#include "game/core/health/IHealthTransmitter.h"

namespace durnhold {

std::string HealthChangeContext::ToString() const
{
    return fmt::format("{} change health on {} of {}.", Victim ? Victim->Name() : std::string_view("Null Unit"), Delta,
                       Changer ? Changer->Name() : std::string_view("Null Unit"));
}

} // namespace durnhold
