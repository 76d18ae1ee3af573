#pragma once
// One loose item lying in the wall: a resource broken out of a block, a relic or key, a scheme. It owns its
// scene object (a ResourceView made from its description's view template) and destroys it when disposed;
// the lists that hold items only refer to them. For its first IgnoreResourcesCollisionsSeconds (real time)
// it does not push other loot away.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/wall/loot/IDragging.h"

namespace engine {
class SceneObject;
namespace assets {
class Asset;
}
} // namespace engine

namespace durnhold {

class DraggingRelicDescription;
class DraggingResourceDescription;
class InjectedCreatingPrefabsFactory;
class ResourceTag;
class ResourceView;

class ResourceEntity : public engine::Object, public IDragging {
public:
    ResourceEntity(const DraggingResourceDescription* description, InjectedCreatingPrefabsFactory* factory);
    ~ResourceEntity() override;

    const DraggingResourceDescription* Description() const { return m_Description; }
    // A placeholder relic gets its real description late.
    void SetDescription(const DraggingResourceDescription* description) { m_Description = description; }
    ResourceView* View() const;

    // Makes the view at the position and opens the ignore window; returns at once.
    void Generate(engine::Vec3 position);

    // IDragging.
    engine::Event<>& OnRoppingBreak() override { return m_OnRoppingBreak; }
    engine::Vec2 Position() const override;
    engine::SceneObject* SceneObject() const override;
    int Weight() const override;
    bool OnPick(engine::Rigidbody& body) override;
    void OnDrop() override;

    ResourceTag* Tag() const;
    bool IsIgnoreHoover() const;
    bool IsRelic() const;
    const DraggingRelicDescription* Relic() const;
    engine::assets::Asset* Ability() const;
    std::string FoundTitle() const;
    std::string FoundDesc() const;

    // Pushes the item toward the point; a force of 0 is the description's push force.
    void PushOut(engine::Vec3 position, float force);
    // Drops the rope and destroys the scene object. The item leaves no list by itself.
    void Dispose();

private:
    engine::async::Task<void> CloseIgnoreWindow(engine::Ref<ResourceView> view, double seconds);

    const DraggingResourceDescription* m_Description;
    engine::Ref<ResourceView> m_View;
    engine::Event<> m_OnRoppingBreak;
    InjectedCreatingPrefabsFactory* m_Factory;
    engine::async::Task<void> m_IgnoreWindow;
};

} // namespace durnhold
