#include "game/core/contacts/ParticleSystemTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleCollisionSource.h"

namespace durnhold {

void ParticleSystemTrigger::OnCreated()
{
    auto* source = Owner().GetComponent<engine::ParticleCollisionSource>();
    m_Source = source;
    if (source)
        source->OnParticleCollision.Add(this, &ParticleSystemTrigger::OnParticleCollision);
}

void ParticleSystemTrigger::OnDestroyed()
{
    if (auto* source = m_Source.Get())
        source->OnParticleCollision.Remove(this, &ParticleSystemTrigger::OnParticleCollision);
    m_Source.Reset();
}

void ParticleSystemTrigger::OnParticleCollision(engine::SceneObject& hitObject)
{
    if (!IsActiveAndEnabled())
        return;
    // Borrow the buffers, so a nested hit from inside a handler gets fresh ones instead of clobbering these.
    std::vector<engine::Collider*> found = std::move(m_Found);
    std::vector<engine::Ref<engine::Collider>> refs = std::move(m_FoundRefs);
    found.clear();
    refs.clear();
    hitObject.GetComponentsInChildren(found);
    refs.assign(found.begin(), found.end());
    // Handlers may switch colliders off or destroy them: each one is looked up again before it is reported.
    for (auto& ref : refs)
        if (engine::Collider* collider = ref.Get(); collider && collider->IsActiveAndEnabled())
            InvokeEnter(*collider);
    m_Found = std::move(found);
    m_FoundRefs = std::move(refs);
}

} // namespace durnhold
