#pragma once
// What the steps and tests of one tutorial run see: the runner and the run's services, none owned. Built once
// when a tutorial starts and kept in its routine for the whole run; the menu runner leaves every gameplay
// service empty, and a step or test that needs one fails with a line naming it.
#include <stdexcept>
#include <string>
#include <string_view>

namespace durnhold {

class TutorialEntity;
class TimeEntity;
class ITutorialInput;
class SpiderEntity;
class PlayerWalletEntity;
class ProfileEntity;
class PlayerEntity;
class FoeEntity;
class TurretEntity;
class WorldEntity;
class DraggingStorage;

struct TutorialContext {
    TutorialEntity* Tutorial = nullptr;
    TimeEntity* Time = nullptr;
    ITutorialInput* Input = nullptr;
    SpiderEntity* Spider = nullptr;
    PlayerWalletEntity* PlayerWallet = nullptr;
    ProfileEntity* Profile = nullptr;
    PlayerEntity* Player = nullptr;
    FoeEntity* Foe = nullptr;
    TurretEntity* Turret = nullptr;
    WorldEntity* World = nullptr;
    DraggingStorage* Storage = nullptr;

    // The service, or a failure naming it and the kind that asked.
    template <class T>
    static T& Need(T* service, const char* what, std::string_view kind)
    {
        if (!service)
            throw std::runtime_error(std::string(kind) + ": the tutorial has no " + what);
        return *service;
    }
    // A designer field that must be set.
    template <class T>
    static T& Required(T* field, const char* name, std::string_view kind)
    {
        if (!field)
            throw std::runtime_error(std::string(kind) + ": field '" + name + "' is empty");
        return *field;
    }
};

} // namespace durnhold
