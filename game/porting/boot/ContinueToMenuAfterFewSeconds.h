#pragma once
// The boot scene's one job: once at least 3 s of real time have passed since it started and the preferences
// can be used, it loads the menu in its place. Preferences that are still not ready after 10 s are reported
// and the menu is loaded anyway, so a broken store never keeps the player on a blank screen.
// The wait runs on the real-time clock: a long frame in the boot scene (the audio device opening) counts in
// full, where the frame clock would count only a tenth of a second of it and keep the boot up longer.
// The menu's file is read early in the wait, and its load is asked for a frame or two before the wait ends
// and held, so that the menu is built in the frame after the wait ends rather than two frames later.
#include <memory>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class AsyncOperation;
class SceneData;
class SceneManager;
} // namespace engine

namespace durnhold {

class ContinueToMenuAfterFewSeconds final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ContinueToMenuAfterFewSeconds)

    static constexpr double WaitSeconds = 3.0;         // s of real time, at least
    static constexpr double PreferencesGiveUpSeconds = 10.0;
    static constexpr const char* MenuScene = "Menu";

    void Inject(engine::SceneManager& scenes) { m_Scenes = &scenes; }

    template <class V>
    void Describe(V&)
    {
    }

    // The real time at which the wait started (s); for tests.
    double StartTime() const { return _startTime; }

protected:
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::async::Routine Wait();
    // The menu's load, asked for now and held until the wait is over.
    void AskForTheMenu();
    void DropTheHeldMenu();

    engine::SceneManager* m_Scenes = nullptr;
    double _startTime = 0.0; // s, real time
    bool m_Loading = false;
    std::shared_ptr<const engine::SceneData> m_MenuData; // read ahead, kept from an asset release
    std::shared_ptr<engine::AsyncOperation> m_MenuLoad;  // asked for and held in the wait's last frames
};

} // namespace durnhold
