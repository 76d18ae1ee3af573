#pragma once
// Puts a designer template at a border of its tier each time the wall enters that tier, and removes it when
// the wall enters another. The starting tier is entered without a change, so nothing is made for it then.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/TierDescription.h"

namespace durnhold {

class TierEntity;

class CreateObjectTierBorder final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CreateObjectTierBorder)

    engine::templates::Template* Prefab = nullptr;
    TierDescription* Tier = nullptr;
    bool IsDownBorder = false; // at the tier's lowest row, else at its highest
    int Offset = 0;            // rows added to that border

    template <class V>
    void Describe(V& v)
    {
        v("Prefab", Prefab);
        v("Tier", Tier);
        v("IsDownBorder", IsDownBorder);
        v("Offset", Offset);
    }

    void Inject(WorldEntity* world, InjectedCreatingPrefabsFactory* factory)
    {
        World = world;
        Factory = factory;
    }

    WorldEntity* World = nullptr;
    InjectedCreatingPrefabsFactory* Factory = nullptr;

    engine::SceneObject* CreatedObject() const { return m_CreatedObject.Get(); }

    void OnChangeTier(TierEntity& from, TierEntity& to);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::SceneObject> m_CreatedObject;
    engine::EventConnection m_Connection;
    engine::Ref<engine::Object> m_Wall; // the wall subscribed to, while it lives
};

} // namespace durnhold
