/*
 * Supplies the default route from a view to its health, asking the receiver anew on every call.
 */
#include "game/units/health/IHealthView.h"

#include "game/core/health/IHealthReceiver.h"

namespace durnhold {

HealthEntity* IHealthView::Health() const
{
    IHealthReceiver* receiver = Receiver();
    return receiver ? receiver->Health() : nullptr;
}

} // namespace durnhold
