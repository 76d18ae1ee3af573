/*
 * Spawns a hit effect for damage to the health its parent exposes, and moves on to another health
 * when one dies. OnCreated checks that the parent can supply one, and OnStarted resolves the
 * receiver and subscribes. From then on the health's events drive it: OnChanged spawns and turns
 * the effect, OnDeath asks the receiver again. Each entry of m_Healths owns the connections to one
 * health, so erasing the entry ends the listening.
 */
#include "game/enemies/health/HealthChangedAnimationView.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/core/log/Log.h"
#include "game/spider/attacks/IAttackProvider.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/health/IHealthView.h"

namespace durnhold {

void HealthChangedAnimationView::OnCreated()
{
    // A reserve, not a limit: a fifth health would still be added, at the cost of a reallocation.
    m_Healths.reserve(MaxHealths);
    engine::SceneObject* parent = Owner().Parent();
    if (!parent) {
        Log::e(fmt::format("Компонент {0} должен содержать компоненты {1} или {2} в родительском объекте",
                           "HealthChangedAnimationView", "IHealthReceiver", "IHealthView"));
        OwnerScene().Destroy(*this);
        return;
    }
    if (!parent->GetComponent<IHealthReceiver>() && !parent->GetComponent<IHealthView>()) {
        Log::e(fmt::format("Компонент {0} должен содержать компоненты {1} или {2} в родительском объекте {3}",
                           "HealthChangedAnimationView", "IHealthReceiver", "IHealthView", parent->Name()));
        OwnerScene().Destroy(*this);
    }
}

void HealthChangedAnimationView::OnStarted()
{
    engine::SceneObject* parent = Owner().Parent();
    // OnCreated may already have asked for this component's destruction, and it must not subscribe
    // after that.
    if (!parent || IsDestroyed())
        return;
    // A receiver on the parent wins; a view is asked for its receiver only when there is none.
    if (auto* receiver = parent->GetComponent<IHealthReceiver>())
        m_Receiver = receiver;
    else if (auto* view = parent->GetComponent<IHealthView>())
        m_Receiver = view->Receiver();
    if (m_Receiver)
        Subscribe(m_Receiver->Health());
}

void HealthChangedAnimationView::OnDestroyed() { m_Healths.clear(); }

bool HealthChangedAnimationView::IsSubscribedTo(const HealthEntity& health) const
{
    // Compares identity, not state; an entry whose health is gone holds null and cannot match.
    for (const Listening& l : m_Healths)
        if (l.health.Get() == &health)
            return true;
    return false;
}

void HealthChangedAnimationView::Subscribe(HealthEntity* health)
{
    // A second subscription to the same health would spawn two effects per hit.
    if (!health || IsSubscribedTo(*health))
        return;
    // Healths that are gone take their places with them.
    std::erase_if(m_Healths, [](const Listening& l) { return !l.health; });
    Listening l;
    l.health = health;
    l.changed = health->OnChanged.AddScoped([this](const HealthChangeContext& c) { OnChanged(c); });
    l.death = health->OnDeath.AddScoped([this](const HealthChangeContext& c) { OnDeath(c); });
    m_Healths.push_back(std::move(l));
}

void HealthChangedAnimationView::OnChanged(const HealthChangeContext& context)
{
    // Healing and zero changes spawn nothing.
    if (context.Delta >= 0.0f || !Target)
        return;
    // Damage without a changer, or from one that is no attack provider, ends here too, because the
    // cast then yields null.
    auto* provider = dynamic_cast<IAttackProvider*>(context.Changer);
    if (!provider)
        return;
    engine::SceneObject& effect = engine::templates::Instantiate(*Target, OwnerScene(), context.Position, 0.0f);
    if (IsUseNormal) {
        engine::Vec2 right = provider->AttackDirection();
        // Either way the artwork faces back against the attack. For an attack along (0, 1),
        // right-facing art is flipped to (0, -1) and turned by -90 degrees, while left-facing art
        // keeps (0, 1) and turns by 90.
        if (!IsSpriteLeft)
            right = right * -1.0f;
        // A zero direction has no angle, so the effect keeps its spawn rotation of 0.
        if (right.x != 0.0f || right.y != 0.0f)
            effect.SetRotation(std::atan2(right.y, right.x) * 180.0f / std::numbers::pi_v<float>);
    }
    if (auto* animator = effect.GetComponentInChildren<engine::Animator>(true); animator && !TriggerKey.empty())
        animator->SetTrigger(TriggerKey);
    m_LastEffect = &effect;
}

void HealthChangedAnimationView::OnDeath(const HealthChangeContext&)
{
    // The receiver may answer with another health now; a dead one raises nothing more until revived.
    if (!m_Receiver)
        return;
    HealthEntity* now = m_Receiver->Health();
    // The dead health keeps its entry, so after a revival it is heard again without a new
    // subscription.
    if (now && now->IsAlive())
        Subscribe(now);
}

} // namespace durnhold
