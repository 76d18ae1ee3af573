#pragma once
// A zone that marks its story location as read: inside it the interaction input records the location's note
// in the run's profile, so world generation leaves the location out of later runs.
#include "game/wall/story/InteractionTriggerView.h"

// complete: the container resolves the injected services by type
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

class StoryLocationDescription;
class WorldEntity;

class RemoveFromGeneration final : public InteractionTriggerView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(RemoveFromGeneration)

    const StoryLocationDescription* Description = nullptr;

    template <class V>
    void Describe(V& v)
    {
        DescribeZone(v);
        v("Description", Description);
    }

    void Inject(PlayerInputSystemHandler* input, InjectedCreatingPrefabsFactory* factory, WorldEntity* world)
    {
        InjectZone(input, factory);
        m_World = world;
    }
    void OnInteract() override;

private:
    WorldEntity* m_World = nullptr;
};

} // namespace durnhold
