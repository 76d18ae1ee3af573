/*
 * Replaces the running scene with another behind an interim "Loading" scene, using two coroutine
 * tasks. LoadSceneAsync starts Switch, which loads "Loading" and then the target, and either hands
 * a finish callback to the session registry or runs it at once. That callback reaches StartFinish,
 * whose Finish clears out "Loading" and makes the target active. m_IsLoading stays set from the
 * request until Completed or Failed, while m_Switches and m_Finishing decide whether a callback
 * still counts.
 */
#include "game/core/scenes/LoadSceneEntity.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/async/TaskCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneManager.h"
#include "game/core/async/AsyncExtensions.h"
#include "game/core/log/Log.h"
#include "game/core/session/SessionEntitiesInitable.h"

namespace durnhold {

LoadSceneEntity::LoadSceneEntity(SessionEntitiesInitable* sessionFactory, engine::SceneManager& scenes)
    : m_SessionFactory(sessionFactory), m_Scenes(scenes)
{
}

LoadSceneEntity::~LoadSceneEntity() { m_Stop.request_stop(); }

void LoadSceneEntity::LoadSceneAsync(const std::string& sceneName, bool isNeedInitSession)
{
    if (m_IsLoading)
        return;
    m_IsLoading = true;
    m_Switch = Switch(sceneName, isNeedInitSession, m_Stop.get_token());
}

// The name and the token are taken by value: the coroutine can outlive the caller's arguments, and
// a reference could dangle after the first suspension.
engine::async::Task<void> LoadSceneEntity::Switch(std::string sceneName, bool isNeedInitSession, std::stop_token stop)
{
    // Example: switch 4 gives its callback serial 4; giving up raises m_Switches to 5, so the
    // callback no longer matches when the run comes up late.
    const std::uint64_t serial = ++m_Switches;
    m_Finishing = false;
    try {
        const engine::Scene* from = m_Scenes.Active();
        const std::string fromName = from ? from->Name() : std::string("nothing");
        // Read before anything is unloaded, so a scene that cannot load leaves the current one running.
        m_Target = m_Scenes.PrepareScene(sceneName);
        if (!m_Target) {
            Failed(sceneName, "the scene cannot be loaded, " + fromName + " stays");
            co_return;
        }
        std::shared_ptr<engine::AsyncOperation> loading = m_Scenes.LoadSceneAsync(LoadScene, engine::LoadSceneMode::Single);
        if (!loading) {
            Failed(sceneName, std::string("the scene \"") + LoadScene + "\" cannot be loaded, " + fromName + " stays");
            co_return;
        }
        Log::i("Scene switch from " + fromName + " to " + sceneName + " started");
        co_await AsyncExtensions::GetAwaiter(loading);
        co_await engine::async::Delay(SettleSeconds, stop);

        engine::Scene* loadingScene = m_Scenes.Active();
        if (!loadingScene)
            throw std::runtime_error(std::string("no active scene once \"") + LoadScene + "\" had loaded");
        // Collected before the target loads, so the list holds just what "Loading" has by now.
        // Objects that the target's services create there later are not in it and survive the
        // cleanup in Finish.
        Objects loadingObjects;
        for (engine::SceneObject* root : loadingScene->Roots())
            loadingObjects.emplace_back(root);
        (void)m_Scenes.UnloadUnusedAssets();

        std::shared_ptr<engine::AsyncOperation> target = m_Scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        if (!target)
            throw std::runtime_error("its load could not start");
        // The load is awaited with activation held, so the awaiter has to return before the target
        // is activated; permission is given only further down.
        target->SetAllowSceneActivation(false);
        co_await AsyncExtensions::GetAwaiter(target);

        // Whatever the target's services make at run time lands in the loading scene, and moves over at the end.
        if (m_Scenes.IsLoaded(*loadingScene))
            m_Scenes.SetActive(*loadingScene);
        target->SetAllowSceneActivation(true);
        Log::i("Scene switch to " + sceneName + ": " + sceneName + " starts behind " + LoadScene);
        co_await engine::async::Delay(SettleSeconds, stop);

        // The registry can keep the callback longer than the switcher lives. The weak pointer is
        // tested first, so no member is read after destruction, and the other captures are copies
        // because this coroutine may have ended by then.
        std::weak_ptr<int> alive = m_Alive;
        auto finish = [this, alive, serial, sceneName, loadingObjects] {
            if (alive.lock() && m_Switches == serial && !m_Finishing)
                StartFinish(sceneName, loadingObjects);
        };
        if (isNeedInitSession) {
            if (!m_SessionFactory || m_SessionFactory->IsInited())
                finish();
            else
                m_SessionFactory->Init(finish); // once the target's run is up
        } else {
            if (m_SessionFactory && m_SessionFactory->IsInited())
                m_SessionFactory->Deinit(finish);
            else
                finish();
        }
        // A run that never comes up (a service that could not be made, say) must not hold "Loading" up for ever
        // with every later switch dropped.
        const double deadline = engine::Time::RealTime() + RunWaitSeconds;
        // Not entered when the callback has already run. Otherwise m_Finishing is looked at every
        // 0.25 s, up to about 240 times in 60 s; once it is set, Finish has taken over and this
        // task just ends.
        while (!m_Finishing) {
            if (engine::Time::RealTime() >= deadline) {
                ++m_Switches; // the finish left with the registry does nothing should the run come up after all
                Failed(sceneName, "the run did not come up within " + std::to_string(static_cast<int>(RunWaitSeconds)) + " s, "
                                      + LoadScene + " stays");
                co_return;
            }
            co_await engine::async::Delay(RunWaitPollSeconds, stop);
        }
    } catch (const engine::async::TaskCanceled&) {
        throw; // the switcher is going away: nothing of it may be touched
    } catch (const std::exception& e) {
        Failed(sceneName, e.what());
    }
}

void LoadSceneEntity::StartFinish(const std::string& sceneName, const Objects& loadingObjects)
{
    // Set before Finish is called, so that a second call of the callback is ignored and Switch
    // stops waiting.
    m_Finishing = true;
    m_Finish = Finish(sceneName, loadingObjects, m_Stop.get_token());
}

engine::async::Task<void> LoadSceneEntity::Finish(std::string sceneName, Objects loadingObjects, std::stop_token stop)
{
    try {
        engine::Scene* target = m_Scenes.Find(sceneName);
        if (!target)
            throw std::runtime_error("the scene is not loaded at the end of the switch");
        for (const auto& object : loadingObjects)
            if (engine::SceneObject* o = object.Get())
                o->OwnerScene().Destroy(*o);
        engine::Scene* active = m_Scenes.Active();
        // What is left in the active scene, normally "Loading", was made while the target started.
        // It moves to the target, as the unload below would take it away; roots destroyed above
        // are skipped.
        if (active && active != target) {
            const std::vector<engine::SceneObject*> roots = active->Roots(); // a copy: moving changes the list
            for (engine::SceneObject* root : roots)
                if (!root->IsDestroyed())
                    active->MoveRootTo(*root, *target);
        }
        m_Scenes.SetActive(*target);
        if (engine::Scene* loading = m_Scenes.Find(LoadScene))
            if (std::shared_ptr<engine::AsyncOperation> unload = m_Scenes.UnloadSceneAsync(*loading))
                co_await AsyncExtensions::GetAwaiter(unload);
        Completed(sceneName);
    } catch (const engine::async::TaskCanceled&) {
        throw;
    } catch (const std::exception& e) {
        Failed(sceneName, e.what());
    }
}

void LoadSceneEntity::Completed(const std::string& sceneName)
{
    // Cleared before the event is raised, so a listener sees IsLoading() false and its own request
    // is not dropped. Failed does not raise the event.
    m_IsLoading = false;
    m_Target.reset();
    Log::i("Scene switch to " + sceneName + " completed");
    LoadingCompleted.Raise();
}

void LoadSceneEntity::Failed(const std::string& sceneName, const std::string& why)
{
    // Cleared, so that the next switch is not dropped as if this one were still running.
    m_IsLoading = false;
    m_Target.reset();
    Log::e("Scene switch to " + sceneName + " failed: " + why);
}

} // namespace durnhold
