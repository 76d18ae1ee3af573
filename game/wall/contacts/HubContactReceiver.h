#pragma once
// The contact receiver of damageable objects that are not units: it forwards the question to the function its
// owner sets when it starts, and answers none until then.
#include <functional>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "game/core/health/IContactHealthReceiverHandler.h"

namespace durnhold {

class HubContactReceiver : public engine::Component, public engine::assets::Describable, public IContactHealthReceiverHandler {
public:
    DURN_DESCRIBABLE(HubContactReceiver)

    template <class V>
    void Describe(V&)
    {
    }

    using ReceiverFunc = std::function<IHealthReceiver*(engine::Vec3 position)>;

    void Init(ReceiverFunc function) { GetReceiverFunc = std::move(function); }
    IHealthReceiver* GetReceiver(engine::Vec3 position) override;

    ReceiverFunc GetReceiverFunc;
};

} // namespace durnhold
