#pragma once
// The collision notice of a particle system: the particle system on this object raises it with the object a
// particle hit. Listeners take it from the object when they are created.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class SceneObject;

class ParticleCollisionSource : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(ParticleCollisionSource)

    template <class V>
    void Describe(V&)
    {
    }

    // One raise per particle collision.
    Event<SceneObject&> OnParticleCollision;

    void ReportParticleCollision(SceneObject& hitObject);
};

} // namespace engine
