/*
 * Loads, runs and unloads scenes, next to one persistent scene kept outside the loaded list.
 * Direct loads build at once, while asynchronous requests wait in a queue that Update works
 * through before the frame's phases. Both go through Prepare, which reads and caches the scene
 * data, and Build, which sets up the container, then the objects, and raises the loaded event
 * last. Events and object handlers can call back into the manager in the middle of these steps, so
 * lists are walked by index and state is changed before handlers are told.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneData.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTreeBuilder.h"

namespace engine {
namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Serves the Inject(...) of every component of a tree built held, pairing each component with the entry it
// was made from: a held tree has exactly one component per entry and one child per child node, in order.
void InjectTree(const templates::ObjectNode& node, SceneObject& object, di::Container& container, const std::string& file)
{
    const auto& components = object.Components();
    for (size_t i = 0; i < node.Components.size() && i < components.size(); ++i) {
        const templates::ComponentNode& entry = node.Components[i];
        // Caught per component, so one failed injection is logged and the rest of the tree is
        // still injected.
        try {
            entry.Type->Inject(*components[i], container);
        } catch (const std::exception& e) {
            Logger::Error(file + ": field '" + entry.Path + "': could not be injected: " + e.what());
        }
    }
    const auto& children = object.Children();
    for (size_t i = 0; i < node.Children.size() && i < children.size(); ++i)
        InjectTree(node.Children[i], *children[i], container, file);
}

} // namespace

// Because this scene is not in m_Scenes, IsLoaded is false for it: it can't be made active,
// unloaded by request or closed by a single load.
SceneManager::SceneManager() : m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager()
{
    // Queued operations are dropped without completing. The loaded scenes go before the persistent
    // objects, so their handlers can still find those.
    m_Operations.clear();
    UnloadAll();
    m_Persistent->DestroyAll();
}

void SceneManager::SetBuildList(std::vector<std::string> scenePaths)
{
    m_BuildList = std::move(scenePaths);
    // The cache is keyed by scene name, and a name may stand for another path in the new list.
    // Scenes already loaded hold their own reference to their data.
    m_Data.clear();
}

// If two paths end in the same name, the first one wins and the later one can't be reached by
// name.
int SceneManager::BuildIndexOf(std::string_view name) const
{
    for (size_t i = 0; i < m_BuildList.size(); ++i)
        if (SceneBuildList::NameOf(m_BuildList[i]) == name)
            return static_cast<int>(i);
    return -1;
}

std::string SceneManager::SceneNameAt(int buildIndex) const
{
    // The negative check has to come before the cast, which would turn -1 into a huge index. An
    // empty name tells LoadSceneAsync that the index is out of range.
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= m_BuildList.size())
        return {};
    return SceneBuildList::NameOf(m_BuildList[static_cast<size_t>(buildIndex)]);
}

// Returns null after logging the reason. The build list is checked before the cache, and a
// successful read is cached, so later loads of the scene share one SceneData until
// ReleaseUnreferenced drops it.
std::shared_ptr<SceneData> SceneManager::Prepare(std::string_view name)
{
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Logger::Error("Scene " + Quoted(name) + " is not in the build list");
        return nullptr;
    }
    if (auto it = m_Data.find(name); it != m_Data.end())
        return it->second;
    const std::string& path = m_BuildList[static_cast<size_t>(index)];
    if (!m_Assets) {
        Logger::Error("Scene " + Quoted(name) + " cannot be read: there is no content folder");
        return nullptr;
    }
    // Uncached in the registry: scene data is dropped again by an asset release once nothing holds it.
    std::unique_ptr<SceneData> read = m_Assets->LoadCopy<SceneData>(path);
    if (!read) {
        Logger::Error("Scene " + Quoted(name) + " could not be read from " + m_Assets->FileFor(path));
        return nullptr;
    }
    std::shared_ptr<SceneData> data(std::move(read));
    m_Data.emplace(std::string(name), data);
    return data;
}

std::shared_ptr<const SceneData> SceneManager::PrepareScene(std::string_view name) { return Prepare(name); }

Scene& SceneManager::AddScene(std::string name, int buildIndex)
{
    m_Scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene& scene = *m_Scenes.back();
    // A new scene may get the address of one already freed, so queued unloads identify their scene
    // by this number and not by pointer.
    scene.m_Serial = m_NextSerial++;
    return scene;
}

// Makes a scene without data, container or objects. It becomes active only when no other scene is.
Scene& SceneManager::CreateScene(std::string name, int buildIndex)
{
    Scene& scene = AddScene(std::move(name), buildIndex);
    if (!m_Active)
        SetActive(scene);
    OnSceneLoaded.Raise(scene);
    return scene;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    std::shared_ptr<SceneData> data = Prepare(name);
    if (!data)
        return nullptr;
    return Build(std::string(name), BuildIndexOf(name), data, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    // The file is read here, during the call; only the building is put off. A scene that can't be
    // read therefore gives null at once instead of an operation that fails later.
    std::shared_ptr<SceneData> data = Prepare(name);
    if (!data)
        return nullptr;
    auto operation = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Load, std::string(name));
    operation->m_Additive = mode == LoadSceneMode::Additive;
    operation->m_BuildIndex = BuildIndexOf(name);
    operation->m_Data = std::move(data);
    m_Operations.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    const std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Logger::Error("No scene at build index " + std::to_string(buildIndex) + " of the build list");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

bool SceneManager::CancelLoad(AsyncOperation& operation)
{
    // Once building has begun the load can't be cancelled, nor can one that is finished or already
    // cancelled.
    if (operation.m_Kind != AsyncOperation::Kind::Load || operation.m_Done || operation.m_Cancelled || operation.m_Building)
        return false;
    if (std::none_of(m_Operations.begin(), m_Operations.end(), [&](const auto& op) { return op.get() == &operation; }))
        return false;
    // Left in the queue for the next pass to pass over and drop: a cancel may come from inside a pass.
    operation.m_Cancelled = true;
    // Drops this load's hold on the data, so an asset release can discard it if nothing else uses
    // it.
    operation.m_Data.reset();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene)
{
    if (!IsLoaded(scene)) {
        Logger::Error("Scene " + Quoted(scene.Name()) + " cannot be unloaded: it is not loaded");
        return nullptr;
    }
    const auto pendingUnload = [&](const Scene& s) -> std::shared_ptr<AsyncOperation> {
        for (const auto& op : m_Operations)
            if (op->m_Kind == AsyncOperation::Kind::Unload && !op->m_Done && op->m_SceneSerial == s.m_Serial)
                return op;
        return nullptr;
    };
    // Asking twice for the same scene gives the same operation, so its completion is raised once.
    if (auto pending = pendingUnload(scene))
        return pending;
    // Scenes already waiting to unload don't count as staying. With A and B loaded and A queued, a
    // request for B is refused, since nothing would be left. The persistent scene doesn't count
    // either.
    const bool othersStay = std::any_of(m_Scenes.begin(), m_Scenes.end(),
                                        [&](const auto& s) { return s.get() != &scene && !pendingUnload(*s); });
    if (!othersStay) {
        Logger::Warning("Scene " + Quoted(scene.Name()) + " is the only loaded scene and stays loaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Unload, scene.Name());
    operation->m_SceneSerial = scene.m_Serial;
    m_Operations.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets()
{
    auto operation = std::make_shared<AsyncOperation>(AsyncOperation::Kind::ReleaseAssets, std::string());
    m_Operations.push_back(operation);
    return operation;
}

Scene* SceneManager::Build(const std::string& name, int buildIndex, const std::shared_ptr<SceneData>& data, LoadSceneMode mode)
{
    // The old scenes are closed before the new one is added, so the new scene is not caught by
    // UnloadAll.
    if (mode == LoadSceneMode::Single)
        UnloadAll();
    Scene& scene = AddScene(name, buildIndex);
    scene.m_Data = data;
    // A single load makes the new scene active before its objects exist, so what they make lands in it.
    if (mode == LoadSceneMode::Single || !m_Active)
        SetActive(scene);
    di::Container* context = nullptr;
    if (data->HasContext()) {
        scene.AdoptContext(std::make_unique<di::Container>(name, m_Project));
        context = scene.Context();
        // The bindings must be in place before BuildObjects, which injects the components from
        // this container.
        Installer::RunAll(data->Installers, *context, &scene, data->File());
    }
    BuildObjects(scene, *data);
    if (context) {
        try {
            // Runs after the objects have been built, injected and activated. A failure is logged
            // and the scene stays loaded.
            context->Initialize();
        } catch (const std::exception& e) {
            Logger::Error("Scene " + Quoted(name) + ": its container could not be set up: " + e.what());
        }
    }
    OnSceneLoaded.Raise(scene);
    // A handler of the event may have unloaded the scene. IsLoaded compares addresses without
    // reading the scene, so the question can be asked even then.
    return IsLoaded(scene) ? &scene : nullptr;
}

void SceneManager::BuildObjects(Scene& scene, SceneData& data)
{
    // Every root is built held and without injection first, so that each component's Inject (a binding
    // looking the scene's hierarchy up, say) sees every object of the scene, and no handler runs before all
    // are injected. Then the roots are let go in file order.
    std::vector<SceneObject*> roots;
    roots.reserve(data.Objects.size());
    const templates::BuildContext building{data.Assets(), data.File(), nullptr};
    for (templates::ObjectNode& node : data.Objects) {
        const bool active = node.Active;
        // This changes the shared, cached data for a moment. Both the normal and the throwing path
        // put the value back, or a later load of the scene would build this root inactive.
        node.Active = false;
        try {
            roots.push_back(&templates::ObjectTreeBuilder::Build(node, scene, nullptr, building));
        } catch (...) {
            node.Active = active;
            throw;
        }
        node.Active = active;
    }
    if (di::Container* context = scene.Context())
        for (size_t i = 0; i < roots.size(); ++i)
            InjectTree(data.Objects[i], *roots[i], *context, data.File());
    // Each root gets the state its file entry asks for, so one marked inactive there stays
    // inactive.
    for (size_t i = 0; i < roots.size(); ++i)
        roots[i]->SetActive(data.Objects[i].Active);
}

// A load needs at least two passes: the first marks it as read, a later one builds it. Two loads
// queued together are both marked in pass one and both built in pass two, unless the first may not
// activate yet; then the second waits as well. Unloads and asset releases do not wait behind a
// held load.
void SceneManager::ProcessOperations()
{
    if (m_Operations.empty())
        return;
    // Operations asked for during this pass wait for the next one.
    const size_t count = m_Operations.size();
    bool loadWaiting = false; // a load ahead in the queue has not activated: later loads wait behind it
    for (size_t i = 0; i < count && i < m_Operations.size(); ++i) {
        // Copied, not referenced: a handler may queue another operation, and the growing list
        // would move its elements.
        std::shared_ptr<AsyncOperation> operation = m_Operations[i];
        if (operation->m_Done || operation->m_Cancelled)
            continue;
        switch (operation->m_Kind) {
        case AsyncOperation::Kind::Load:
            if (!operation->m_Read) {
                operation->m_Read = true;
                operation->m_Progress = AsyncOperation::ReadProgress;
                loadWaiting = true;
            } else if (loadWaiting || !operation->m_AllowSceneActivation) {
                loadWaiting = true;
            } else {
                // Building unloads scenes, whose objects may try to cancel this very load: too late for that.
                operation->m_Building = true;
                // Build takes m_Data by reference. A cancel during the build would reset that very
                // pointer, which is why CancelLoad refuses while m_Building is set.
                Build(operation->m_SceneName, operation->m_BuildIndex, operation->m_Data,
                      operation->m_Additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
                operation->m_Data.reset();
                Complete(*operation);
            }
            break;
        case AsyncOperation::Kind::Unload:
            // The scene may be gone already, for example through a single load earlier in the
            // queue. The unload then counts as done.
            if (Scene* scene = FindBySerial(operation->m_SceneSerial))
                Unload(*scene);
            Complete(*operation);
            break;
        case AsyncOperation::Kind::ReleaseAssets:
            ReleaseUnreferenced();
            Complete(*operation);
            break;
        }
    }
    // Removal waits until the pass is over, so the indexes above stay valid. Cancelled operations
    // leave without raising Completed.
    m_Operations.erase(std::remove_if(m_Operations.begin(), m_Operations.end(), [](const auto& op) { return op->m_Done || op->m_Cancelled; }),
                       m_Operations.end());
}

void SceneManager::Complete(AsyncOperation& operation)
{
    // Progress and the done flag are set before the event, so a handler sees a finished operation.
    operation.m_Progress = 1.0f;
    operation.m_Done = true;
    operation.Completed.Raise(operation);
}

void SceneManager::ReleaseUnreferenced()
{
    for (auto it = m_Data.begin(); it != m_Data.end();) {
        // A count of 1 means only this cache holds the data. Loaded scenes, queued loads and
        // callers of PrepareScene each add to the count and keep it.
        if (it->second.use_count() == 1)
            it = m_Data.erase(it);
        else
            ++it;
    }
    OnUnloadUnusedAssets.Raise();
}

Scene* SceneManager::FindBySerial(unsigned long long serial) const
{
    for (const auto& s : m_Scenes)
        if (s->m_Serial == serial)
            return s.get();
    return nullptr;
}

bool SceneManager::IsLoaded(const Scene& scene) const
{
    return std::any_of(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s.get() == &scene; });
}

bool SceneManager::SetActive(Scene& scene)
{
    if (!IsLoaded(scene))
        return false;
    if (m_Active == &scene)
        return true;
    Scene* previous = m_Active;
    // Changed before the event, so handlers that look up the active scene get the new one. Setting
    // the scene that is already active raises nothing.
    m_Active = &scene;
    Time::MarkLevelLoaded();
    OnActiveSceneChanged.Raise(previous, m_Active);
    return true;
}

void SceneManager::Unload(Scene& scene)
{
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == m_Scenes.end())
        return;
    // Taken out of the list before closing, so handlers see the scene as not loaded and a nested
    // Unload of it finds nothing. The local owner keeps it alive until after the unloaded event.
    std::unique_ptr<Scene> owned = std::move(*it);
    m_Scenes.erase(it);
    if (m_Active == owned.get()) {
        // Cleared first, so the change event reports null as the previous scene and not the one
        // being closed. If no scene remains, no change event is raised.
        m_Active = nullptr;
        if (!m_Scenes.empty())
            SetActive(*m_Scenes.front());
    }
    owned->Close();
    OnSceneUnloaded.Raise(*owned);
}

void SceneManager::UnloadAll()
{
    // Goes from the back because Unload falls back to the front scene. With A, B and C loaded and
    // B active, C closes, then B closes as A becomes active, then A closes. Scenes added by
    // handlers meanwhile are closed too.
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

SceneObject* SceneManager::FindObject(std::string_view path) const
{
    // Persistent objects win over an object with the same path in a loaded scene; after them the
    // scenes are searched in load order.
    if (SceneObject* found = m_Persistent->Find(path))
        return found;
    for (const auto& s : m_Scenes)
        if (SceneObject* found = s->Find(path))
            return found;
    return nullptr;
}

void SceneManager::KeepAcrossLoads(SceneObject& root)
{
    // MoveRootTo ignores an object that has a parent, so a child stays in its scene.
    if (&root.OwnerScene() != m_Persistent.get())
        root.OwnerScene().MoveRootTo(root, *m_Persistent);
}

void SceneManager::Update()
{
    // Comes first, so a scene built here gets its first Update in this same frame.
    ProcessOperations();
    RunPhase(&di::Container::Tick, &Scene::Update);
}

void SceneManager::FixedUpdate() { RunPhase(&di::Container::FixedTick, &Scene::FixedUpdate); }
void SceneManager::LateUpdate() { RunPhase(&di::Container::LateTick, &Scene::LateUpdate); }

// Every frame phase keeps one order: the loaded scenes' containers, then the persistent objects, then the
// loaded scenes' objects. Indexes, not iterators: an object may create a scene while the phase runs.
void SceneManager::RunPhase(void (di::Container::*containerPhase)(), void (Scene::*scenePhase)())
{
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        if (di::Container* context = m_Scenes[i]->Context())
            (context->*containerPhase)();
    (m_Persistent.get()->*scenePhase)();
    // The size is read again on each round, so a scene added during this loop gets its objects'
    // phase now, though its container's phase waits for the next call.
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        (m_Scenes[i].get()->*scenePhase)();
}

void SceneManager::EndOfFrame()
{
    // Runs only the scenes' deferred destruction; the containers take no part in it.
    m_Persistent->EndOfFrame();
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        m_Scenes[i]->EndOfFrame();
}

} // namespace engine
