/*
 * Keeps objects in one owning list, with roots and components tracked beside it as plain pointers,
 * and puts destruction off to the end of the frame. Update starts a component before its first
 * update, and the fixed and late phases skip those not started yet. Destroy marks and queues;
 * EndOfFrame then runs the handlers, frees what was queued and closes the gaps in the component
 * list. The slot stored in a component and the index stored in an object must match their place in
 * those lists, so changes go through Register, ReleaseSlot, AdoptObject and ReleaseObject.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/TemplatePool.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : m_Name(std::move(name)), m_BuildIndex(buildIndex) {}

Scene::~Scene() { Close(); }

TemplatePools& Scene::Pools()
{
    if (!m_Pools)
        m_Pools = std::make_unique<TemplatePools>(*this);
    return *m_Pools;
}

void Scene::AdoptContext(std::unique_ptr<di::Container> context)
{
    m_OwnedContext = std::move(context);
    m_Context = m_OwnedContext.get();
}

void Scene::Close()
{
    if (m_Closed)
        return;
    // Set before any teardown, so a handler that closes the scene again, or the destructor after
    // an explicit Close, returns at once.
    m_Closed = true;
    if (m_OwnedContext)
        m_OwnedContext->RunDisposeList();
    DestroyAll();
    if (m_OwnedContext) {
        // By now the objects are gone, so no handler of theirs can still ask for an instance. The
        // raw pointer is cleared before the container it points to is freed.
        m_OwnedContext->ReleaseInstances();
        m_Context = nullptr;
        m_OwnedContext.reset();
    }
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent)
{
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *object;
    AdoptObject(std::move(object));
    // A parent from another scene is ignored and the object becomes a root here, so a tree does
    // not span two scenes.
    if (parent && &parent->OwnerScene() == this) {
        ref.m_Parent = parent;
        parent->m_Children.push_back(&ref);
    } else {
        m_Roots.push_back(&ref);
    }
    return ref;
}

void Scene::Register(Component& component)
{
    component.m_SceneSlot = m_Components.size();
    m_Components.push_back(&component);
}

void Scene::ReleaseSlot(Component& component)
{
    // The slot is set to null instead of erased, because Update and RunStarted walk this list by
    // index and an erase would make them skip a component. The identity check turns a second
    // release into a no-op.
    if (component.m_SceneSlot < m_Components.size() && m_Components[component.m_SceneSlot] == &component) {
        m_Components[component.m_SceneSlot] = nullptr;
        m_NeedsCompaction = true;
    }
}

void Scene::AdoptObject(std::unique_ptr<SceneObject> object)
{
    object->m_SceneIndex = m_Objects.size();
    m_Objects.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::ReleaseObject(SceneObject& object)
{
    // Returns null when the object is not in this scene's list. With five objects and index 1, the
    // one at 4 moves to 1, has its index rewritten to 1, and the tail is popped.
    const size_t index = object.m_SceneIndex;
    if (index >= m_Objects.size() || m_Objects[index].get() != &object)
        return nullptr;
    // Swap-remove: the object list has no order of its own (roots and children keep theirs).
    std::unique_ptr<SceneObject> owned = std::move(m_Objects[index]);
    if (index + 1 != m_Objects.size()) {
        m_Objects[index] = std::move(m_Objects.back());
        m_Objects[index]->m_SceneIndex = index;
    }
    m_Objects.pop_back();
    return owned;
}

void Scene::Destroy(SceneObject& object, float delaySeconds)
{
    if (&object.OwnerScene() != this) {
        object.OwnerScene().Destroy(object, delaySeconds); // its own scene runs its handlers
        return;
    }
    if (object.m_DestroyRequested)
        return;
    // A delayed object is not marked, so it keeps running and can still be destroyed at once by
    // another call. A zero or negative delay takes the immediate path below.
    if (delaySeconds > 0.0f) {
        m_DelayedDestroy.push_back({Ref<SceneObject>(&object), Time::TimeSinceStart() + delaySeconds});
        return;
    }
    m_PendingDestroy.emplace_back(&object);
    MarkDestroyed(object);
}

// Marks the whole subtree while only its top is queued: for a root with two children, three
// objects are marked and one entry is pending. A later Destroy on either child returns early,
// since DestroyNow reaches it through the parent.
void Scene::MarkDestroyed(SceneObject& object)
{
    object.m_DestroyRequested = true;
    for (auto& c : object.m_Components)
        c->m_DestroyRequested = true;
    for (auto* child : object.m_Children)
        MarkDestroyed(*child);
}

void Scene::Destroy(Component& component)
{
    if (&component.OwnerScene() != this) {
        component.OwnerScene().Destroy(component);
        return;
    }
    if (component.m_DestroyRequested)
        return;
    component.m_DestroyRequested = true;
    // Cached part lists (the UI's) drop it now: a layout group swapped at run time takes over in this frame.
    ++component.Owner().m_ComponentsVersion;
    m_PendingComponentDestroy.emplace_back(&component);
}

void Scene::RemoveRoot(SceneObject& object)
{
    m_Roots.erase(std::remove(m_Roots.begin(), m_Roots.end(), &object), m_Roots.end());
}

void Scene::MoveRootTo(SceneObject& object, Scene& target)
{
    // Only roots can move; a child, or a move into the same scene, is ignored without a message.
    if (object.m_Parent || &target == this)
        return;
    // Collected level by level. The outer loop goes by index because the list grows while it is
    // walked.
    std::vector<SceneObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto* child : subtree[i]->m_Children)
            subtree.push_back(child);
    RemoveRoot(object);
    target.m_Roots.push_back(&object);
    // Destructions already asked for are carried out by the scene the objects now belong to.
    const auto inSubtree = [&](const SceneObject* o) { return o && std::find(subtree.begin(), subtree.end(), o) != subtree.end(); };
    const auto moveEntries = [&](auto& from, auto& to, auto objectOf) {
        for (size_t i = 0; i < from.size();) {
            // After an erase the next entry slides into place i, so i advances only when nothing
            // was taken. Entries whose object is already gone give null and stay behind.
            if (inSubtree(objectOf(from[i]))) {
                to.push_back(std::move(from[i]));
                from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    };
    moveEntries(m_PendingDestroy, target.m_PendingDestroy, [](const Ref<SceneObject>& r) { return r.Get(); });
    moveEntries(m_DelayedDestroy, target.m_DelayedDestroy, [](const Delayed& d) { return d.object.Get(); });
    moveEntries(m_PendingComponentDestroy, target.m_PendingComponentDestroy, [](const Ref<Component>& r) {
        Component* c = r.Get();
        return c ? &c->Owner() : nullptr;
    });
    for (SceneObject* o : subtree) {
        std::unique_ptr<SceneObject> owned = ReleaseObject(*o);
        if (!owned)
            continue;
        target.AdoptObject(std::move(owned));
        o->m_Scene = &target;
        for (auto& c : o->m_Components) {
            // The old slot has to be released before Register overwrites it with the one in the
            // target. The started flag is left alone, so OnStarted does not run a second time
            // after a move.
            ReleaseSlot(*c);
            target.Register(*c);
        }
    }
}

SceneObject* Scene::Find(std::string_view path) const
{
    // For "Canvas/Panel/Title" the root must be named "Canvas" and "Panel/Title" goes to
    // FindChild. If that fails, the search goes on with the next root of the same name.
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* root : m_Roots) {
        if (root->Name() != head || root->IsDestroyed())
            continue;
        if (slash == std::string_view::npos)
            return root;
        if (auto* found = root->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Scene::Update()
{
    const size_t count = m_Components.size(); // components added during this pass start next frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (!c || !c->IsActiveAndEnabled())
            continue;
        if (!c->m_Started) {
            c->m_Started = true;
            c->RunHook("OnStarted", &Component::OnStarted);
            // OnStarted may have disabled or destroyed the component, so its state is checked
            // again before the first update.
            if (!c->IsActiveAndEnabled())
                continue;
        }
        c->RunHook("OnUpdate", &Component::OnUpdate);
    }
}

void Scene::FixedUpdate() { RunStarted(&Component::OnFixedUpdate, "OnFixedUpdate"); }
void Scene::LateUpdate() { RunStarted(&Component::OnLateUpdate, "OnLateUpdate"); }

// Only Update starts components, so the later phases reach just the ones already started; components
// registered while the phase runs wait for the next frame.
void Scene::RunStarted(void (Component::*phase)(), const char* hookName)
{
    const size_t count = m_Components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c && c->m_Started && c->IsActiveAndEnabled())
            c->RunHook(hookName, phase);
    }
}

void Scene::DestroyNow(SceneObject& object)
{
    // Children first, so a parent's handlers still see a whole parent.
    while (!object.m_Children.empty())
        DestroyNow(*object.m_Children.back());
    // By index: a handler may add a component to the object on its way out.
    for (size_t i = 0; i < object.m_Components.size(); ++i) {
        Component* c = object.m_Components[i].get();
        c->RunDisabled();
        c->RunDestroyed();
        // Must happen before the object is freed below, or m_Components would keep a dangling
        // pointer.
        ReleaseSlot(*c);
    }
    object.DetachFromParent();
    (void)ReleaseObject(object); // the object is freed here
}

void Scene::EndOfFrame()
{
    // Due delays go first, so they are carried out in this same frame. A delay of 2.5 asked for at
    // 10.0 is stored as 12.5 and falls due at the first frame end at or past that time.
    if (!m_DelayedDestroy.empty()) {
        const double now = Time::TimeSinceStart();
        for (size_t i = 0; i < m_DelayedDestroy.size();) {
            if (now >= m_DelayedDestroy[i].at) {
                if (auto* o = m_DelayedDestroy[i].object.Get())
                    Destroy(*o);
                m_DelayedDestroy.erase(m_DelayedDestroy.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Destruction handlers may destroy more; keep going until nothing is pending.
    while (!m_PendingComponentDestroy.empty() || !m_PendingDestroy.empty()) {
        // The batch is moved out first, so a handler that asks for more destruction appends to the
        // emptied member and not to the list being walked.
        auto components = std::move(m_PendingComponentDestroy);
        m_PendingComponentDestroy.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c)
                continue;
            SceneObject& owner = c->Owner();
            // DestroyNow runs the handlers of all the object's components, so handling this one
            // here as well would run them twice.
            if (owner.m_DestroyRequested)
                continue; // goes with its object
            c->RunDisabled();
            c->RunDestroyed();
            ReleaseSlot(*c);
            auto& list = owner.m_Components;
            // This frees the component, so its handlers and the slot release have to come first.
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
            ++owner.m_ComponentsVersion;
        }
        // Taken after the component handlers have run, so objects they destroyed are part of this
        // batch. A ref is null here if an ancestor earlier in the batch took the object with it.
        auto objects = std::move(m_PendingDestroy);
        m_PendingDestroy.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get())
                DestroyNow(*o);
    }
    // Done here, outside the update phases, because it shifts indexes: [A, null, C] becomes [A, C]
    // and C's slot changes from 2 to 1.
    if (m_NeedsCompaction) {
        m_Components.erase(std::remove(m_Components.begin(), m_Components.end(), nullptr), m_Components.end());
        for (size_t i = 0; i < m_Components.size(); ++i)
            m_Components[i]->m_SceneSlot = i;
        m_NeedsCompaction = false;
    }
}

void Scene::DestroyAll()
{
    // Everything is marked before any handler runs, so a handler that calls Destroy on another
    // object of the scene queues nothing. A root made by a handler is still caught by the loop
    // below.
    for (auto* root : m_Roots)
        MarkDestroyed(*root);
    while (!m_Roots.empty())
        DestroyNow(*m_Roots.back());
    m_PendingDestroy.clear();
    m_PendingComponentDestroy.clear();
    m_DelayedDestroy.clear();
    m_Objects.clear();
    m_Components.clear();
}

} // namespace engine
