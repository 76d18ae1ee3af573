#pragma once
// What the core asks of the boss at the end of the game: the losing finale, the awakening without the laser,
// the eye's and the boss's deaths, the battle music and the eye the core's beam aims at. The boss service
// implements it; the wall knows the boss only through this.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class ICoreBoss {
public:
    virtual ~ICoreBoss() = default;
    // The last phase whose eye laser kills the machine (keys are missing).
    virtual void LastPhase() = 0;
    // The last phase without the laser: the eye flies to the height of position, then callback runs.
    virtual void LastPhaseWithoutLaser(engine::Vec2 position, std::function<void()> callback) = 0;
    virtual void DeathEye() = 0;
    virtual void DeathBoss(bool withEye, float speed) = 0;
    virtual void ForceStopBossTheme() = 0;
    // The eye; none without a boss.
    virtual engine::SceneObject* EyeTransform() const = 0;
};

} // namespace durnhold
