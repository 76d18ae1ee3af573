#pragma once
// The contact receiver of damageable objects that are not units: it forwards the question to the function its
// owner sets when it starts, and answers none until then.
#include <functional>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/health/IContactHealthReceiverHandler.h"

namespace durnhold {

class HubContactReceiver : public engine::Component,
                           public IContactHealthReceiverHandler,
                           public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HubContactReceiver)
    using ReceiverFunc = std::function<IHealthReceiver*(engine::Vec3 position)>;

    template <class V>
    void Describe(V&)
    {
    }

    void Init(ReceiverFunc function) { GetReceiverFunc = std::move(function); }
    IHealthReceiver* GetReceiver(engine::Vec3 position) override;

    ReceiverFunc GetReceiverFunc;
};

} // namespace durnhold
