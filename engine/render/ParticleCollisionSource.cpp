#include "engine/render/ParticleCollisionSource.h"

#include "engine/core/SceneObject.h"

namespace engine {

void ParticleCollisionSource::ReportParticleCollision(SceneObject& hitObject)
{
    if (!IsActiveAndEnabled())
        return; // a switched-off system collides with nothing
    OnParticleCollision.Raise(hitObject);
}

} // namespace engine
