#pragma once
// The boot scene's one job: once at least 3 s of unscaled time have passed since it started and the
// preferences can be used, it loads the menu in its place. Preferences that are still not ready after 10 s
// are reported and the menu is loaded anyway, so a broken store never keeps the player on a blank screen.
#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class SceneManager;
}

namespace durnhold {

class ContinueToMenuAfterFewSeconds final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ContinueToMenuAfterFewSeconds)

    static constexpr double WaitSeconds = 3.0;         // s of unscaled time, at least
    static constexpr double PreferencesGiveUpSeconds = 10.0;
    static constexpr const char* MenuScene = "Menu";

    void Inject(engine::SceneManager& scenes) { m_Scenes = &scenes; }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;

private:
    engine::async::Routine Wait();

    engine::SceneManager* m_Scenes = nullptr;
    double _startTime = 0.0; // s, unscaled
    bool m_Loading = false;
};

} // namespace durnhold
