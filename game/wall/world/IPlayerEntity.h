#pragma once
// The hero service as the world sees it: where the hero unit is, once it exists, and the hand-over of the
// world service to the hero's abilities that need it. The hero service implements it, so the wall knows
// the hero only as a unit.
namespace durnhold {

class IUnitEntity;
class WorldEntity;

class IPlayerEntity {
public:
    virtual ~IPlayerEntity() = default;
    // The hero's unit; none until the hero service has made it.
    virtual IUnitEntity* HeroEntity() const = 0;
    // Hands the world service to every ability of the hero that depends on it.
    virtual void SetWorld(WorldEntity* world) = 0;
};

} // namespace durnhold
