#pragma once
// The harvest machine in the scene: it works (an animation and a sound) whenever something is announced
// through the scrap provider, and loose resources that touch it are taken in and announced.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/audio/AudioContext.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"
// complete: the container resolves the injected services by type
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

class CollisionTriggerBase;

class Harvest final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(Harvest)

    std::string AnimationTriggerKey = "Work";
    AudioClipContext Clip;
    std::string TriggerPath;              // the contact relay, by path; empty: the object's own
    engine::LayerMask ResourceLayer = 0;  // layers of loose resources

    template <class V>
    void Describe(V& v)
    {
        v("AnimationTriggerKey", AnimationTriggerKey);
        v("Clip", Clip);
        v("Trigger", TriggerPath);
        v("ResourceLayer", ResourceLayer);
    }

    void Inject(WorldEntity* world, ScrapProvider* scrap)
    {
        m_World = world;
        m_Scrap = scrap;
    }

    // Plays the work animation and sound.
    void OnScrap();
    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    WorldEntity* m_World = nullptr;     // the scene's run services outlive its objects
    ScrapProvider* m_Scrap = nullptr;
    AudioContext m_Audio;
    TriggerRelayLink m_Trigger;
    ScrapProvider::ResourceList m_Scrapped; // reused for each announcement
};

} // namespace durnhold
