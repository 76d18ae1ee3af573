#pragma once
// The one scene switcher of the process. A switch puts the "Loading" scene up in place of every loaded scene
// (which ends the current run), loads the target behind it with its activation held, lets the target start
// while "Loading" is still the active scene, optionally waits until the target's run is up, and only then
// hands the screen to the target and unloads "Loading". Requests made while a switch runs are dropped.
// A switch that cannot start (a scene that is not in the build list or cannot be read) is refused before
// anything is unloaded: it logs an error naming the scene and the current scene runs on. A target whose run
// does not come up within RunWaitSeconds is given up with an error, so the next switch can be asked for.
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class SceneData;
class SceneManager;
class SceneObject;
} // namespace engine

namespace durnhold {

class SessionEntitiesInitable;

class LoadSceneEntity {
public:
    static constexpr const char* LoadScene = "Loading";
    static constexpr double SettleSeconds = 1.0;  // s of real time after each of the two loads
    static constexpr double RunWaitSeconds = 60.0; // s of real time the target's run may take to come up

    // sessionFactory may be null: then a switch never waits on a run.
    LoadSceneEntity(SessionEntitiesInitable* sessionFactory, engine::SceneManager& scenes);
    ~LoadSceneEntity();
    LoadSceneEntity(const LoadSceneEntity&) = delete;
    LoadSceneEntity& operator=(const LoadSceneEntity&) = delete;

    // Starts a switch and returns at once; with isNeedInitSession the switch ends only once the target's
    // run is up.
    void LoadSceneAsync(const std::string& sceneName, bool isNeedInitSession);

    bool IsLoading() const { return m_IsLoading; }
    SessionEntitiesInitable* SessionFactory() const { return m_SessionFactory; }

    // Raised at the end of every switch, once "Loading" has been unloaded.
    engine::Event<> LoadingCompleted;

private:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;
    static constexpr double RunWaitPollSeconds = 0.25; // s of real time between looks at a run coming up

    engine::async::Task<void> Switch(std::string sceneName, bool isNeedInitSession, std::stop_token stop);
    engine::async::Task<void> Finish(std::string sceneName, Objects loadingObjects, std::stop_token stop);
    void StartFinish(const std::string& sceneName, const Objects& loadingObjects);
    void Completed(const std::string& sceneName);
    void Failed(const std::string& sceneName, const std::string& why);

    SessionEntitiesInitable* m_SessionFactory;
    engine::SceneManager& m_Scenes;
    bool m_IsLoading = false;
    bool m_Finishing = false;     // the current switch has begun to hand over
    std::uint64_t m_Switches = 0; // counts switches, so a finish left with the registry by one given up is dropped
    std::shared_ptr<const engine::SceneData> m_Target; // the target's data, read before the switch began
    engine::async::Task<void> m_Switch;
    engine::async::Task<void> m_Finish;
    std::stop_source m_Stop;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0); // callbacks left with the registry check it
};

} // namespace durnhold
