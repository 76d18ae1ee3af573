#pragma once
// One request to change a health, made by whoever asks for it and handed to every subscriber of the event
// the change raises. The health rule overwrites Delta with the change it actually applied.
#include <string>

#include "engine/core/Math.h"

namespace durnhold {

class IHealthReceiver;
class IHealthTransmitter;

class HealthChangeContext {
public:
    IHealthTransmitter* Changer = nullptr; // who causes the change; may be none
    IHealthReceiver* Victim = nullptr;     // whose health changes; may be none
    float Delta = 0.0f;                    // signed: negative is damage, positive is healing
    engine::Vec2 Position;                 // the world point of the hit; zero when the change has no place

    // "<victim> change health on <delta> of <changer>.", with "Null Unit" for an absent side.
    std::string ToString() const;
};

} // namespace durnhold
