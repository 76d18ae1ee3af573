#pragma once
// What the camera code needs of the hero, the Spider and their health: where they stand and when the Spider
// is hurt. The hero, Spider and health services implement these, so the core depends on none of them.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/health/HealthChangeContext.h"

namespace durnhold {

// A health value that reports its changes (the health model's HealthEntity). An engine object, so holders
// can tell when it is gone.
class IHealthChangeSource : public engine::Object {
public:
    // Raised for every applied change that leaves the owner alive, with the change actually applied.
    engine::Event<const HealthChangeContext&> OnChanged;
};

// The hero service as the camera sees it.
class IPlayerCameraTarget {
public:
    virtual ~IPlayerCameraTarget() = default;
    // The hero unit's world position; none while there is no hero.
    virtual std::optional<engine::Vec2> HeroPosition() const = 0;
};

// The Spider service as the camera sees it.
class ISpiderCameraTarget {
public:
    virtual ~ISpiderCameraTarget() = default;
    // The machine's world position; (0, 0) while there is no machine.
    virtual engine::Vec2 Position() const = 0;
    // The health through which the Spider is damaged now: its shield while that lives, else its hull.
    // Null while the Spider has none.
    virtual IHealthChangeSource* Health() const = 0;
};

} // namespace durnhold
