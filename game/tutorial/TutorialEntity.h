#pragma once
// The tutorial runner: decides whether a tutorial runs (not when the profile has completed it, not twice at
// once, not while tutorials are switched off, two fixed ones never on phones), runs its step tree as a routine
// on the process-wide routine host, records its completion in the profile and then tries its follow-ups. It
// owns the message boxes it shows, on a canvas of its own. Main thread only.
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/tutorial/TutorialContext.h"

namespace engine {
class Scene;
class SceneObject;
namespace templates {
class Template;
}
} // namespace engine

namespace durnhold {

class TutorialAsset;
class TutorialSettings;
class TutorialMessage;
class TutorialMessageAsset;
struct TutorialMessageData;
class ProfileEntity;
class LoadSceneEntity;
class InjectedCreatingPrefabsFactory;

class TutorialEntity {
public:
    // The two tutorials that never run on phones.
    static constexpr const char* MobileBarredIds[2] = {"930be13a93fe1134fa413263923a9f74", "bf2f03a9f8da9ef439692ca7449377f0"};

    // Copies the canvas template into scene (none: no canvas, and no box can be shown).
    TutorialEntity(TutorialSettings& settings, ProfileEntity* profile, const engine::templates::Template* canvasTemplate,
                   LoadSceneEntity* loadSceneEntity, engine::Scene* scene);
    virtual ~TutorialEntity();
    TutorialEntity(const TutorialEntity&) = delete;
    TutorialEntity& operator=(const TutorialEntity&) = delete;

    // Now, or once the running scene switch has ended.
    void TryStart(TutorialAsset* asset);
    // Launches one tutorial unless it is barred; the profile is not looked at.
    void StartTutorial(TutorialAsset* asset);
    // Stops every tutorial of this runner, hides its boxes and drops a start still waiting for the switch.
    void CleanUp();

    // Message boxes. None when a shown box already has this data object, or this asset.
    TutorialMessage* Create(const TutorialMessageData& data);
    TutorialMessage* Create(const TutorialMessageAsset& asset);
    // From the asset's own template.
    TutorialMessage* CreateCustom(const TutorialMessageAsset& asset);
    void Hide(const TutorialMessageAsset& asset);
    // Called by a box as it hides.
    void Hide(TutorialMessage& message);
    // True when no shown box belongs to the asset, also when none was ever made.
    bool MessageConfirmed(const TutorialMessageAsset& asset) const;

    bool IsRunning(const TutorialAsset& asset) const;
    size_t RunningCount() const { return m_Coroutines.size(); }
    bool TutorialStarted() const { return m_TutorialStarted; }
    const TutorialAsset* AssetWaitLoading() const { return m_AssetWaitLoading; }
    std::vector<TutorialMessage*> Messages() const;
    engine::SceneObject* Canvas() const;
    ProfileEntity* Profile() const { return m_ProfileEntity; }

protected:
    // The gameplay services of the game runner; the menu runner leaves them empty.
    TutorialContext m_Services;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;

private:
    struct Running {
        const TutorialAsset* asset;
        engine::async::RoutineHandle handle;
    };

    void StartAfterLoadingCompleted();
    // Walks completed tutorials to their follow-ups; visited keeps one walk from entering an asset twice.
    void StartCheck(TutorialAsset* asset, std::vector<const TutorialAsset*>& visited);
    void StartCheck(TutorialAsset* asset);
    engine::async::Routine Do(TutorialAsset& asset);
    TutorialMessage* MakeBox(const engine::templates::Template* box, const char* what);
    void RemoveRunning(const TutorialAsset& asset);
    void StopAll();

    TutorialSettings& m_Settings;
    ProfileEntity* m_ProfileEntity;
    LoadSceneEntity* m_LoadSceneEntity;
    std::vector<Running> m_Coroutines;
    std::vector<engine::Ref<TutorialMessage>> m_Messages;
    bool m_TutorialStarted = false;
    TutorialAsset* m_AssetWaitLoading = nullptr;
    engine::ScopedConnection m_WaitLoading;
    engine::Ref<engine::SceneObject> m_Canvas;
};

} // namespace durnhold
