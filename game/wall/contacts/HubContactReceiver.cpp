/*
 * Asks the installed function whose health a point hits; with none installed the answer is null.
 */
#include "game/wall/contacts/HubContactReceiver.h"

namespace durnhold {

IHealthReceiver* HubContactReceiver::GetReceiver(engine::Vec2 position)
{
    return GetReceiverFunc ? GetReceiverFunc(position) : nullptr;
}

} // namespace durnhold
