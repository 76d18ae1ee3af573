#pragma once
// The loaded scenes, the active one, and a hidden scene whose objects survive every scene change.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // A new empty scene, loaded at once; the first one made becomes the active scene.
    Scene& CreateScene(std::string name, int buildIndex);
    void Unload(Scene& scene);
    void UnloadAll();

    Scene* Active() const { return m_Active; }
    void SetActive(Scene& scene);
    Scene& Persistent() { return *m_Persistent; }
    Scene* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return m_Scenes; }

    // Keeps a root object alive across scene changes.
    void KeepAcrossLoads(SceneObject& root);

    Event<Scene&> OnSceneLoaded;
    Event<Scene*, Scene*> OnActiveSceneChanged; // previous, next
    Event<Scene&> OnSceneUnloaded;

    void Update();
    void FixedUpdate();
    void LateUpdate();
    void EndOfFrame();

private:
    std::unique_ptr<Scene> m_Persistent;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene* m_Active = nullptr;
};

} // namespace engine
