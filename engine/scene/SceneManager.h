#pragma once
// The loaded scenes, the active one, and a hidden scene whose objects survive every scene change.
// Scenes come from the build list (scene files in content/, the position in the list being the build index),
// loaded at once or over the next frame passes (AsyncOperation), single (in place of every loaded scene) or
// additive. A scene file may give the scene a container, a child of the project container, filled by the
// file's installers; its objects are then injected from it. Notices: a scene has loaded, the active scene
// has changed, a scene has been unloaded, unreferenced assets are being released (the application raises
// the quitting notice).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace assets {
class AssetRegistry;
}
namespace di {
class Container;
}
class SceneData;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Where scene files are read from.
    void SetContent(assets::AssetRegistry* assets) { m_Assets = assets; }
    // The parent of every scene container; null makes them stand alone (tests).
    void SetProjectContext(di::Container* project) { m_Project = project; }
    di::Container* ProjectContext() const { return m_Project; }

    // Scene file paths ("Scenes/Menu") in build-index order; the last part of a path is the scene's name.
    void SetBuildList(std::vector<std::string> scenePaths);
    const std::vector<std::string>& BuildList() const { return m_BuildList; }
    int BuildIndexOf(std::string_view name) const;     // -1 when the scene is not in the build list
    std::string SceneNameAt(int buildIndex) const;     // empty when out of range

    // Reads a scene's file ahead of its load and keeps it for the load. Null, with an error line naming the
    // scene, when it is not in the build list or its file cannot be read. Holding the result keeps the data
    // from an asset release.
    std::shared_ptr<const SceneData> PrepareScene(std::string_view name);

    // A new empty scene, loaded at once; the first one made becomes the active scene.
    Scene& CreateScene(std::string name, int buildIndex);
    // Loads a scene of the build list at once: its objects made, its container installed and initialised.
    // Null (logged) when it cannot be read.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts a load carried out over the next passes; null (logged) when the scene cannot be read.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Drops a load that has not been activated yet, as if it had never been asked for: no scene is made, its
    // Completed is not raised, and the loads behind it go on. False for a load already done or being built,
    // or for an operation that is not a pending load.
    bool CancelLoad(AsyncOperation& operation);
    // Unloads in the next pass. Null when the scene is not loaded, or is the only one loaded (which stays:
    // there is always an active scene once one has loaded); an unload already asked for is given again.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    // In the next pass, drops the data of scenes that nothing holds and raises OnUnloadUnusedAssets, so that
    // other caches can drop what nothing uses.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    void Unload(Scene& scene);
    void UnloadAll();

    Scene* Active() const { return m_Active; }
    // False when the scene is not loaded.
    bool SetActive(Scene& scene);
    Scene& Persistent() { return *m_Persistent; }
    Scene* Find(std::string_view name) const;
    // The object at a path from a root ("root/child/grandchild") in any loaded scene: the scene kept across
    // loads first, then the others in load order; null when none has one.
    SceneObject* FindObject(std::string_view path) const;
    // The first component of type T on an object active in the hierarchy of a loaded scene, in the order of
    // FindAllActive; null when there is none.
    template <class T>
    T* FindFirstActive() const
    {
        for (SceneObject* root : m_Persistent->Roots())
            if (T* found = root->GetComponentInChildren<T>())
                return found;
        for (const auto& scene : m_Scenes)
            for (SceneObject* root : scene->Roots())
                if (T* found = root->GetComponentInChildren<T>())
                    return found;
        return nullptr;
    }
    bool IsLoaded(const Scene& scene) const;
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return m_Scenes; }
    // Appends every component of type T on an object active in the hierarchy of a loaded scene: the scene
    // kept across loads first, then the others in load order; within a scene by root order, each object
    // before its children (as GetComponentsInChildren walks). Components being destroyed are left out.
    template <class T>
    void FindAllActive(std::vector<T*>& out) const
    {
        for (SceneObject* root : m_Persistent->Roots())
            root->GetComponentsInChildren(out, false);
        for (const auto& scene : m_Scenes)
            for (SceneObject* root : scene->Roots())
                root->GetComponentsInChildren(out, false);
    }
    size_t PendingOperations() const { return m_Operations.size(); }

    // Keeps a root object alive across scene changes.
    void KeepAcrossLoads(SceneObject& root);

    Event<Scene&> OnSceneLoaded;
    Event<Scene*, Scene*> OnActiveSceneChanged; // previous, next
    Event<Scene&> OnSceneUnloaded;
    Event<> OnUnloadUnusedAssets;

    // Frame phases. Update first carries out the pending operations (one step each, in the order asked),
    // then ticks the scene containers, then runs the components; FixedUpdate and LateUpdate likewise.
    void Update();
    void FixedUpdate();
    void LateUpdate();
    void EndOfFrame();

private:
    Scene& AddScene(std::string name, int buildIndex);
    Scene* Build(const std::string& name, int buildIndex, const std::shared_ptr<SceneData>& data, LoadSceneMode mode);
    void BuildObjects(Scene& scene, SceneData& data);
    std::shared_ptr<SceneData> Prepare(std::string_view name);
    void ProcessOperations();
    void RunPhase(void (di::Container::*containerPhase)(), void (Scene::*scenePhase)());
    void Complete(AsyncOperation& operation);
    void ReleaseUnreferenced();
    Scene* FindBySerial(unsigned long long serial) const;

    std::unique_ptr<Scene> m_Persistent;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene* m_Active = nullptr;
    assets::AssetRegistry* m_Assets = nullptr;
    di::Container* m_Project = nullptr;
    std::vector<std::string> m_BuildList;
    std::map<std::string, std::shared_ptr<SceneData>, std::less<>> m_Data; // read scene files, by scene name
    std::vector<std::shared_ptr<AsyncOperation>> m_Operations;             // in the order asked
    unsigned long long m_NextSerial = 1;
};

} // namespace engine
