#pragma once
// Developer cheat keys of the game scene: F8 switches the easy mode (no waves, a much faster Spider, an immortal
// Spider) on and off again, F7 ends the day at once. Removes itself when it starts unless the build settings
// enable cheats.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace durnhold {

class FoeEntity;
class HealthEntity;
class SpiderEntity;
class TimeEntity;

class UltimateCheat final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(UltimateCheat)

    static constexpr float SpeedBonus = 15.0f;

    void Inject(SpiderEntity* spider, FoeEntity* foe, TimeEntity* time)
    {
        Spider = spider;
        Foe = foe;
        Time = time;
    }

    bool State() const { return m_State; }
    // What F8 does; public for the tests and a future debug command.
    void Toggle();

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    SpiderEntity* Spider = nullptr;
    FoeEntity* Foe = nullptr;
    TimeEntity* Time = nullptr;
    bool m_State = false; // the easy mode is on
};

} // namespace durnhold
