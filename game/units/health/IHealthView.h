#pragma once
// A scene view bound to a health receiver: health bars, hit animations and contact code reach the receiver
// and its health through it.
namespace durnhold {

class HealthEntity;
class IHealthReceiver;

class IHealthView {
public:
    virtual ~IHealthView() = default;
    virtual IHealthReceiver* Receiver() const = 0;
    // The receiver's current health by default; none without a receiver.
    virtual HealthEntity* Health() const;
};

} // namespace durnhold
