#pragma once
// The contact receiver of damageable objects that are not units: it forwards the question to the function its
// owner sets when it starts, and answers none until then.
#include <functional>

#include "engine/core/Component.h"
#include "game/wall/contacts/IContactHealthReceiverHandler.h"

namespace durnhold {

class HubContactReceiver : public engine::Component, public IContactHealthReceiverHandler {
public:
    using ReceiverFunc = std::function<IHealthReceiver*(engine::Vec2 position)>;

    void Init(ReceiverFunc function) { GetReceiverFunc = std::move(function); }
    IHealthReceiver* GetReceiver(engine::Vec2 position) override;

    ReceiverFunc GetReceiverFunc;
};

} // namespace durnhold
