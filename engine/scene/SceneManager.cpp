#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

SceneManager::SceneManager() : m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager()
{
    UnloadAll();
    m_Persistent->DestroyAll();
}

Scene& SceneManager::CreateScene(std::string name, int buildIndex)
{
    m_Scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene& scene = *m_Scenes.back();
    if (!m_Active)
        SetActive(scene);
    OnSceneLoaded.Raise(scene);
    return scene;
}

void SceneManager::SetActive(Scene& scene)
{
    if (m_Active == &scene)
        return;
    Scene* previous = m_Active;
    m_Active = &scene;
    Time::MarkLevelLoaded();
    OnActiveSceneChanged.Raise(previous, m_Active);
}

void SceneManager::Unload(Scene& scene)
{
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == m_Scenes.end())
        return;
    std::unique_ptr<Scene> owned = std::move(*it);
    m_Scenes.erase(it);
    if (m_Active == owned.get()) {
        m_Active = nullptr;
        if (!m_Scenes.empty())
            SetActive(*m_Scenes.front());
    }
    owned->DestroyAll();
    OnSceneUnloaded.Raise(*owned);
}

void SceneManager::UnloadAll()
{
    while (!m_Scenes.empty())
        Unload(*m_Scenes.back());
}

Scene* SceneManager::Find(std::string_view name) const
{
    for (auto& s : m_Scenes)
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

void SceneManager::KeepAcrossLoads(SceneObject& root)
{
    if (&root.OwnerScene() != m_Persistent.get())
        root.OwnerScene().MoveRootTo(root, *m_Persistent);
}

void SceneManager::Update()
{
    m_Persistent->Update();
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        m_Scenes[i]->Update();
}

void SceneManager::FixedUpdate()
{
    m_Persistent->FixedUpdate();
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        m_Scenes[i]->FixedUpdate();
}

void SceneManager::LateUpdate()
{
    m_Persistent->LateUpdate();
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        m_Scenes[i]->LateUpdate();
}

void SceneManager::EndOfFrame()
{
    m_Persistent->EndOfFrame();
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        m_Scenes[i]->EndOfFrame();
}

} // namespace engine
