#pragma once
// The relay for particle hits: for each particle collision of the particle system on its object, one enter per
// active collider on the hit object and its active children, in the order found. Particles never exit.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "game/core/contacts/CollisionTriggerBase.h"

namespace engine {
class ParticleCollisionSource;
class SceneObject;
} // namespace engine

namespace durnhold {

class ParticleSystemTrigger : public CollisionTriggerBase, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ParticleSystemTrigger)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnParticleCollision(engine::SceneObject& hitObject);

    engine::Ref<engine::ParticleCollisionSource> m_Source;
    std::vector<engine::Collider*> m_Found; // reused between hits
    std::vector<engine::Ref<engine::Collider>> m_FoundRefs;
};

} // namespace durnhold
