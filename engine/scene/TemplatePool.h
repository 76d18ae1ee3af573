#pragma once
// Copies of one template kept for reuse, for things made and removed many times a second (shots, bursts,
// beams): each copy is made once and then taken and returned without allocating. A returned copy is inactive,
// so its colliders have left the physics world and every contact it had has ended (the exits are delivered);
// its routines have stopped. Taking it back places it and makes it active again, with the template root's
// scale restored; the components see their enabled hook again, not their created one, so they set themselves
// up from what the taker gives them.
//
// Every copy carries a PooledCopy component that knows its pool, so whoever removes a pooled object calls
// TemplatePool::Release and need not know where it came from. A copy destroyed by other means (its scene
// closing, a Destroy call, a parent it was taken under going) simply leaves the pool. A copy taken under a
// parent that goes inactive stays taken until it is returned.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class SceneObject;
class TemplatePool;

namespace di {
class Container;
}
namespace templates {
class Template;
}

// The mark a pool puts on each of its copies' roots.
class PooledCopy final : public Component {
public:
    TemplatePool* Pool() const { return m_Pool; }
    bool InUse() const { return m_InUse; }

private:
    friend class TemplatePool;
    TemplatePool* m_Pool = nullptr;
    std::uint32_t m_Index = 0;
    bool m_InUse = false;
};

class TemplatePool {
public:
    // Copies are made in scene, through container when given (else the scene's own), as the pool needs them.
    TemplatePool(const templates::Template& original, Scene& scene, di::Container* container = nullptr);
    // Destroys the copies that are still there, taken or not.
    ~TemplatePool();
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    // Makes copies until the pool holds count of them.
    void Reserve(std::size_t count);

    // A free copy at a world position and rotation (degrees), under parent or at the scene's top level, made
    // active. When every copy is out, one more is made (the pool grows; once it is as large as the most ever
    // out at once, taking allocates nothing).
    SceneObject& Take(Vec2 position, float rotation, SceneObject* parent = nullptr);
    // The same, keeping the template root's own position and rotation, local to parent.
    SceneObject& TakeLocal(SceneObject* parent);

    // Puts a copy of this pool back: inactive, at the top level of its scene. False (and nothing done) for an
    // object that is not this pool's, or one that is back already.
    bool Return(SceneObject& copy);

    // For any object: a pooled copy goes back to its pool, anything else is destroyed at the end of the frame.
    static void Release(SceneObject& object);

    const templates::Template& Original() const { return *m_Original; }
    std::size_t Size() const;      // copies that still exist
    std::size_t Available() const; // of them, those not taken

private:
    friend class PooledCopy;

    struct Entry {
        Ref<SceneObject> object;
        Ref<PooledCopy> mark;
        // The root's transform as the template made it.
        Vec2 position;
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
    };

    std::uint32_t MakeCopy();
    // Runs the made hook of every component of a new copy, its children's included.
    static void PrepareCopy(SceneObject& object);
    // A free copy (made when none is), marked taken, still inactive; null while the scene is closing.
    SceneObject* TakeInactive(Entry*& entry);

    const templates::Template* m_Original;
    Scene* m_Scene;
    di::Container* m_Container;
    Ref<SceneObject> m_Cradle; // an inactive object copies are built under, so no hook of theirs runs yet
    std::vector<Entry> m_Entries;
    std::vector<std::uint32_t> m_Free; // indices of copies not taken, the latest returned last
};

// One pool per template for a scene; the scene owns it (Scene::Pools).
class TemplatePools {
public:
    explicit TemplatePools(Scene& scene) : m_Scene(scene) {}
    TemplatePool& For(const templates::Template& original);
    // Shorthand for For(original).Take(...).
    SceneObject& Take(const templates::Template& original, Vec2 position, float rotation, SceneObject* parent = nullptr);
    SceneObject& TakeLocal(const templates::Template& original, SceneObject* parent);

private:
    Scene& m_Scene;
    std::unordered_map<const templates::Template*, std::unique_ptr<TemplatePool>> m_Pools;
};

} // namespace engine
