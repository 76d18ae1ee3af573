#pragma once
// The look of a wow location while its relic lies there: one set of objects shown with the relic, another
// without it. When its own relic is handed in at the machine it switches to the no-relic look and tells the
// branch, which forgets the item.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
// complete: the container resolves the injected services by type
#include "game/wall/scrap/ScrapProvider.h"

namespace durnhold {

class ResourceEntity;

class RelicVisible final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(RelicVisible)

    std::vector<std::string> PositiveRelicObjectPaths, NegativeRelicObjectPaths;

    template <class V>
    void Describe(V& v)
    {
        v("PositiveRelicObjects", PositiveRelicObjectPaths);
        v("NegativeRelicObjects", NegativeRelicObjectPaths);
    }

    void Inject(ScrapProvider* storage) { m_Storage = storage; }

    void InitRelic(ResourceEntity* resource);
    void ChangeVisibleState(bool state);
    void Relics(ResourceEntity& resource);
    bool CurrentState() const { return m_CurrentState; }

    engine::Event<> OnScrapResource;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    ScrapProvider* m_Storage = nullptr;
    ResourceEntity* m_Resource = nullptr; // compared only, never followed
    bool m_CurrentState = false;
    engine::ScopedConnection m_ScrapConnection;
};

} // namespace durnhold
