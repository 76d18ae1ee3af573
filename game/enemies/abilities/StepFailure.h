#pragma once
// The failure of a step whose designer data lacks what it needs: it names the enemy kind's asset, the step
// and the field, and ends the behaviour run that met it (the runner logs it once).
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/enemies/ai/AiContext.h"
#include "game/units/UnitDescription.h"

namespace durnhold {

class StepFailure {
public:
    [[noreturn]] static void Throw(const AiContext& context, std::string_view step, std::string_view field, std::string_view what)
    {
        const std::string asset = context.Description ? context.Description->AssetPath() : std::string("an enemy");
        throw std::invalid_argument(asset + ": step " + std::string(step) + ", field '" + std::string(field) + "': "
                                    + std::string(what));
    }

    // The reference, or the failure naming the field when it is missing.
    template <class T>
    static T& Require(T* value, const AiContext& context, std::string_view step, std::string_view field)
    {
        if (!value)
            Throw(context, step, field, "missing");
        return *value;
    }
};

} // namespace durnhold
