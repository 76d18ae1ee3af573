/*
 * Hands out copies of a template by index: a list of entries remembers each copy, and a free list
 * holds the indices that can be taken. Taking pops an index, or builds a copy when none is usable,
 * then places and activates it; returning deactivates it and pushes the index back. Entries hold
 * weak references and stay in the list after their copy dies, so indices remain valid and each
 * lookup checks that the copy still lives.
 */
#include "engine/scene/TemplatePool.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

namespace engine {

TemplatePool::TemplatePool(const templates::Template& original, Scene& scene, di::Container* container)
    : m_Original(&original), m_Scene(&scene), m_Container(container)
{
    SceneObject& cradle = scene.CreateObject(original.AssetName() + " pool");
    cradle.SetActive(false);
    m_Cradle = &cradle;
}

TemplatePool::~TemplatePool()
{
    // The mark is cut loose before the object is destroyed, so a later Release of that object
    // finds no pool and destroys it instead of calling into this one.
    for (Entry& e : m_Entries) {
        if (PooledCopy* mark = e.mark.Get())
            mark->m_Pool = nullptr;
        if (SceneObject* o = e.object.Get())
            o->OwnerScene().Destroy(*o);
    }
    if (SceneObject* cradle = m_Cradle.Get())
        cradle->OwnerScene().Destroy(*cradle);
}

std::uint32_t TemplatePool::MakeCopy()
{
    SceneObject* cradle = m_Cradle.Get();
    // The scene's container is looked up for each copy, not stored at construction.
    di::Container* container = m_Container ? m_Container : m_Scene->Context();
    // Built under the inactive cradle, then moved out still inactive: no hook of the copy has run.
    SceneObject& copy = templates::Instantiate(*m_Original, *m_Scene, cradle, container);
    copy.SetActive(false);
    copy.SetParent(nullptr, false);
    auto& mark = copy.AddComponent<PooledCopy>();
    const auto index = static_cast<std::uint32_t>(m_Entries.size());
    mark.m_Pool = this;
    mark.m_Index = index;
    // The transform is recorded before the made hooks run, so a hook that moves or scales the root
    // does not alter what later takes restore.
    m_Entries.push_back({Ref<SceneObject>(&copy), Ref<PooledCopy>(&mark), copy.LocalPosition(), copy.LocalRotation(), copy.LocalScale()});
    PrepareCopy(copy);
    // The free list grows with the copies, here where a copy is made: a return never has to grow it.
    m_Free.reserve(m_Entries.capacity());
    return index;
}

void TemplatePool::PrepareCopy(SceneObject& object)
{
    // By index: a hook may add a component or a child, never take one away before the copy's first use.
    for (std::size_t i = 0; i < object.Components().size(); ++i)
        object.Components()[i]->RunHook("OnPoolCopyMade", &Component::OnPoolCopyMade);
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        PrepareCopy(*object.Children()[i]);
}

void TemplatePool::Reserve(std::size_t count)
{
    // Without its cradle the pool cannot build copies, so it makes no more.
    if (!m_Cradle)
        return;
    m_Entries.reserve(count);
    m_Free.reserve(count);
    // Size counts living copies only: with 5 entries of which 3 live, Reserve(8) makes 5 more and
    // the list ends with 10 entries.
    for (std::size_t n = Size(); n < count; ++n)
        m_Free.push_back(MakeCopy());
}

SceneObject* TemplatePool::TakeInactive(Entry*& entry)
{
    std::uint32_t index = 0;
    SceneObject* copy = nullptr;
    // Indices of destroyed copies are dropped here, not when the copy dies. With 0, 2, 5 free and
    // copy 5 destroyed, 5 is discarded, 2 is taken and 0 stays free.
    while (!copy && !m_Free.empty()) {
        index = m_Free.back();
        m_Free.pop_back();
        copy = m_Entries[index].object.Get();
        if (copy && copy->IsDestroyed())
            copy = nullptr;
    }
    if (!copy) {
        if (!m_Cradle)
            return nullptr;
        index = MakeCopy();
        copy = m_Entries[index].object.Get();
    }
    // Taken only after MakeCopy, which can move the entries; the pointer holds until the list
    // grows again.
    entry = &m_Entries[index];
    // Marked before the caller activates the copy, so a hook that releases it during activation is
    // not turned away as already returned.
    entry->mark->m_InUse = true;
    copy->SetLocalScale(entry->scale);
    return copy;
}

SceneObject& TemplatePool::Take(Vec2 position, float rotation, SceneObject* parent)
{
    Entry* entry = nullptr;
    SceneObject* copy = TakeInactive(entry);
    if (!copy) // the scene is closing and its objects are going: a plain copy, which goes with them
        return templates::Instantiate(*m_Original, *m_Scene, position, rotation, parent,
                                      m_Container ? m_Container : m_Scene->Context());
    // Parent first, since the position and rotation set next are world values; activation comes
    // last, so enabled hooks see the copy in place. A copy without a parent is already at the top
    // level.
    if (parent)
        copy->SetParent(parent, false);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    return *copy;
}

SceneObject& TemplatePool::TakeLocal(SceneObject* parent)
{
    Entry* entry = nullptr;
    SceneObject* copy = TakeInactive(entry);
    if (!copy)
        return templates::Instantiate(*m_Original, *m_Scene, parent, m_Container ? m_Container : m_Scene->Context());
    if (parent)
        copy->SetParent(parent, false);
    copy->SetLocalPosition(entry->position);
    copy->SetLocalRotation(entry->rotation);
    copy->SetActive(true);
    return *copy;
}

bool TemplatePool::Return(SceneObject& copy)
{
    PooledCopy* mark = copy.GetComponent<PooledCopy>();
    if (!mark || mark->m_Pool != this || !mark->m_InUse || copy.IsDestroyed())
        return false;
    // Cleared before deactivation, so a hook that releases the copy again on the way out does
    // nothing. The index is pushed only at the end, so a hook that takes from the pool meanwhile
    // cannot receive this half-returned copy.
    mark->m_InUse = false;
    copy.SetActive(false); // its colliders leave the world here, and their contacts end
    if (copy.Parent())
        copy.SetParent(nullptr, false);
    // A hook may have destroyed the copy as it went inactive: only a living copy is free again.
    if (m_Entries[mark->m_Index].object.Get() == &copy && !copy.IsDestroyed())
        m_Free.push_back(mark->m_Index);
    return true;
}

void TemplatePool::Release(SceneObject& object)
{
    // A mark without a pool outlived it, and its object is destroyed like an ordinary one.
    if (PooledCopy* mark = object.GetComponent<PooledCopy>(); mark && mark->m_Pool) {
        if (!mark->m_InUse)
            return; // back already
        mark->m_Pool->Return(object);
        return;
    }
    object.OwnerScene().Destroy(object);
}

std::size_t TemplatePool::Available() const
{
    // The free list may still name destroyed copies, so its length alone would count too many.
    std::size_t n = 0;
    for (std::uint32_t i : m_Free)
        if (SceneObject* o = m_Entries[i].object.Get(); o && !o->IsDestroyed())
            ++n;
    return n;
}

std::size_t TemplatePool::Size() const
{
    std::size_t n = 0;
    for (const Entry& e : m_Entries)
        if (SceneObject* o = e.object.Get(); o && !o->IsDestroyed())
            ++n;
    return n;
}

TemplatePool& TemplatePools::For(const templates::Template& original)
{
    // Pools are keyed by the template's address, so the template must outlive its pool, and two
    // equal templates get separate pools.
    auto& pool = m_Pools[&original];
    if (!pool)
        pool = std::make_unique<TemplatePool>(original, m_Scene);
    return *pool;
}

SceneObject& TemplatePools::Take(const templates::Template& original, Vec2 position, float rotation, SceneObject* parent)
{
    return For(original).Take(position, rotation, parent);
}

SceneObject& TemplatePools::TakeLocal(const templates::Template& original, SceneObject* parent)
{
    return For(original).TakeLocal(parent);
}

} // namespace engine
