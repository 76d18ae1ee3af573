#pragma once
// The zone on a relic lying in a wow room: the interaction input hands the relic in at once (the relic
// window takes it from there) and removes the item's view.
#include "game/wall/story/InteractionTriggerView.h"

// complete: the container resolves the injected services by type
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

class ResourceEntity;
class ScrapProvider;
class WorldEntity;

class KeyView final : public InteractionTriggerView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(KeyView)

    template <class V>
    void Describe(V& v)
    {
        DescribeZone(v);
    }

    void Inject(PlayerInputSystemHandler* input, InjectedCreatingPrefabsFactory* factory, ScrapProvider* scrap, WorldEntity* world)
    {
        InjectZone(input, factory);
        m_Scrap = scrap;
        m_World = world;
    }

    // The item whose view carries the zone; set when the item is generated.
    void Init(ResourceEntity* relic) { m_Relic = relic; }
    ResourceEntity* Relic() const { return m_Relic; }
    void OnInteract() override;

    engine::Event<> OnPickup;

private:
    ScrapProvider* m_Scrap = nullptr;
    WorldEntity* m_World = nullptr;
    ResourceEntity* m_Relic = nullptr; // the item owns this view: it outlives it
};

} // namespace durnhold
