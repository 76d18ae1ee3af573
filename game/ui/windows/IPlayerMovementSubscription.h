#pragma once
// What windows need of the hero service: cutting the hero off from movement input while an owner holds it,
// and giving it back once no owner does. The hero service implements it.

namespace durnhold {

class IPlayerMovementSubscription {
public:
    virtual ~IPlayerMovementSubscription() = default;
    virtual void Subscribe(const void* owner) = 0;
    virtual void Unsubscribe(const void* owner) = 0;
};

} // namespace durnhold
