#pragma once
// The hook through which a console's "start a run" activity would jump from the menu straight into the game
// with the last used profile. This platform has no activity service: nothing starts the flow, and the
// handler only answers whether an activity has arrived (no, unless designers simulate one for testing). The
// steps of the flow are kept as separate operations for the platforms that have one.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/IStartRunActivity.h"
#include "game/core/singletons/SingletonBehaviour.h"

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

namespace engine::ui {
class CanvasGroup;
}

namespace durnhold {

class LoadSceneEntity;
class ProfileEntityContainer;

class HandleStartRunActivity final : public SingletonBehaviour<HandleStartRunActivity>,
                                     public engine::assets::Describable,
                                     public IStartRunActivity {
public:
    DURN_DESCRIBABLE(HandleStartRunActivity)

    static constexpr const char* ActivityId = "START_RUN";
    static constexpr const char* LastUsedProfileKey = "last-used-profile";

    ~HandleStartRunActivity() override;

    void Inject(engine::SceneManager* scenes) { m_Scenes = scenes; }
    // The services of the start-run flow, which its injection step takes from the menu scene's container:
    // the profile slots are not made before a flow needs them.
    void SetServices(ProfileEntityContainer* profiles, LoadSceneEntity* loadScene);

    bool simulateActivity = false;
    std::string loadingScreen; // path from this object to the canvas group shown while the run starts

    bool ActivityWasCalled() const override { return simulateActivity || _activityCalled; }
    bool ActivityFailed() const override { return _activityFailed; }
    // Called by the profile choice with the slot just chosen; this platform remembers nothing.
    void RememberLastUsedProfile(int slot) {}
    void OnActivityTriggered(const std::string& activityId);

    // The steps of the start-run flow.
    engine::async::Routine WaitForMenu();
    engine::async::Routine WaitForPreferences();
    // Takes the services from the menu scene's container.
    void InjectSelf();
    engine::async::Routine RegisterForActivities();
    engine::async::Routine WaitForActivity();
    engine::async::Routine WaitForProfiles();
    bool LastUsedProfileExists();
    bool TryToUseLastProfile();
    engine::async::Routine StartRun();

    template <class V>
    void Describe(V& v)
    {
        v("simulateActivity", simulateActivity);
        v("loadingScreen", loadingScreen);
    }

protected:
    bool DestroyOnLoad() const override { return true; }
    void OnSingletonCreated() override;
    void OnDestroyed() override;

private:
    static void ActivityLog(const std::string& text);
    engine::ui::CanvasGroup* LoadingScreen();
    void OnSceneLoaded(engine::Scene& scene);

    ProfileEntityContainer* _profileEntityContainer = nullptr;
    LoadSceneEntity* _loadSceneEntity = nullptr;
    engine::SceneManager* m_Scenes = nullptr;
    engine::ScopedConnection m_SceneLoaded;
    engine::ScopedConnection m_Activity;
    bool _activityCalled = false;
    int _lastUsedProfile = 0;
    bool _activityFailed = false;
    bool m_Registered = false;
};

} // namespace durnhold
