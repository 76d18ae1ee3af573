#pragma once
// An ability that needs the hero service and its hero unit, once the hero is made; the unit is none when it could
// not be made.
namespace durnhold {

class IUnitEntity;
class PlayerEntity;

class IDependenceOnPlayer {
public:
    virtual ~IDependenceOnPlayer() = default;
    virtual void InjectHero(PlayerEntity& player, IUnitEntity* hero) = 0;
};

} // namespace durnhold
