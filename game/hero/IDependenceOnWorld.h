#pragma once
// An ability that needs the run's world service, when the world service is made.
namespace durnhold {

class WorldEntity;

class IDependenceOnWorld {
public:
    virtual ~IDependenceOnWorld() = default;
    virtual void SetWorld(WorldEntity* world) = 0;
};

} // namespace durnhold
