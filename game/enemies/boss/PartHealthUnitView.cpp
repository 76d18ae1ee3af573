/*
 * Gives each pain point its own slice of the body's health and passes that slice on to the body
 * when the point dies. Enabling or refreshing computes the slice and connects to both healths;
 * disabling undoes the connections. Two flags guard this: m_IsInit marks a computed share,
 * m_Subscribed marks live connections. While subscribed, the body is kept immortal, and
 * OnPartDeath lifts that only for the moment it deals the share.
 */
#include "game/enemies/boss/PartHealthUnitView.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/log/Log.h"
#include "game/units/health/IHealthView.h"
#include "game/wall/contacts/HubContactReceiver.h"

namespace durnhold {

void PartHealthUnitView::OnCreated()
{
    // The search starts at the parent. A point without a parent or a health view gets no owner
    // health, and ShareHealth and Subscribe then do nothing.
    if (engine::SceneObject* parent = Owner().Parent())
        m_HealthView = parent->GetComponentInParent<IHealthView>();
    m_Animator = Owner().GetComponent<engine::Animator>();
    m_Receiver = Owner().GetComponent<HubContactReceiver>();
    if (HubContactReceiver* receiver = m_Receiver.Get())
        receiver->Init([this](engine::Vec3) -> IHealthReceiver* { return this; });
}

HealthEntity* PartHealthUnitView::OwnerHealth() const { return m_HealthView ? m_HealthView->Health() : nullptr; }

engine::Vec2 PartHealthUnitView::Position() const { return Owner().Position(); }

CollisionTriggerBase* PartHealthUnitView::Collision() const { return Owner().GetComponent<CollisionTriggerBase>(); }

// Looks only at direct children of the same parent, so parts nested elsewhere are not counted. The
// result is at least 1, which keeps the division in ShareHealth away from zero.
int PartHealthUnitView::ActiveParts() const
{
    // The parts under one parent share the body; this one counts even while it is being shown.
    int n = 1;
    if (const engine::SceneObject* parent = Owner().Parent()) {
        for (const engine::SceneObject* sibling : parent->Children()) {
            if (sibling == &Owner())
                continue;
            const auto* part = sibling->GetComponent<PartHealthUnitView>(false);
            if (part && part->IsActiveAndEnabled())
                ++n;
        }
    }
    return n;
}

// Without an owner m_IsInit stays false, so OnStarted or Refresh can try again later.
void PartHealthUnitView::ShareHealth()
{
    HealthEntity* owner = OwnerHealth();
    if (m_IsInit || !owner)
        return;
    HealthInternal.Revive(this, 1.0f);
    // Rounding up makes the shares together cover the whole body: a maximum of 100 over 3 parts
    // gives 34 each, 102 in all, where 33 each would leave 1 behind.
    const float share = std::ceil(owner->Max() / static_cast<float>(ActiveParts()));
    HealthInternal.SetHealth(share, share);
    m_IsInit = true;
}

// The flag keeps a repeated call from OnEnabled, OnStarted or Refresh from connecting the handlers
// twice, which would take the share off the body twice.
void PartHealthUnitView::Subscribe()
{
    HealthEntity* owner = OwnerHealth();
    if (!owner || m_Subscribed)
        return;
    m_DeathConnection = HealthInternal.OnDeath.AddScoped([this](const HealthChangeContext& c) { OnPartDeath(c); });
    m_DamageConnection = HealthInternal.OnChanged.AddScoped([this](const HealthChangeContext& c) { OnDamage(c); });
    m_OwnerDeathConnection = owner->OnDeath.AddScoped([this](const HealthChangeContext& c) { OnOwnerDeath(c); });
    // The health actually subscribed to is remembered, so OnDisabled and OnPartDeath act on that
    // one without asking the view again.
    m_SubscribedOwner = owner;
    m_Subscribed = true;
    owner->SetImmortal(true);
}

void PartHealthUnitView::OnEnabled()
{
    ShareHealth();
    Subscribe();
}

void PartHealthUnitView::OnStarted()
{
    // Second chance for a part enabled before the body could name its health.
    if (!m_IsInit) {
        ShareHealth();
        Subscribe();
    }
}

void PartHealthUnitView::OnDisabled()
{
    m_DeathConnection.Disconnect();
    m_DamageConnection.Disconnect();
    m_OwnerDeathConnection.Disconnect();
    // The body stays closed while another of its pain points is shown.
    if (HealthEntity* owner = m_SubscribedOwner.Get(); owner && ActiveParts() == 1)
        owner->SetImmortal(false);
    m_SubscribedOwner.Reset();
    m_Subscribed = false;
    // Clearing this makes the next enable compute a new share, as the number of shown parts may
    // have changed.
    m_IsInit = false;
}

void PartHealthUnitView::Refresh()
{
    m_IsInit = false;
    ShareHealth();
    // A part shown before its body knew its owner subscribes now.
    if (IsActiveAndEnabled())
        Subscribe();
}

void PartHealthUnitView::Reset()
{
    if (engine::Animator* animator = m_Animator.Get(); animator && !ResetAnimationTrigger.empty())
        animator->SetTrigger(ResetAnimationTrigger);
}

void PartHealthUnitView::OnDamage(const HealthChangeContext& context)
{
    // OnChanged also reports gains; only a loss plays the hit sound and animation.
    if (context.Delta >= 0.0f)
        return;
    AdvancedAudioManager::Play(DamageClip, AudioContext(Position(), true));
    if (engine::Animator* animator = m_Animator.Get(); animator && !OptionalDamageAnimation.empty())
        animator->SetTrigger(OptionalDamageAnimation);
}

void PartHealthUnitView::OnOwnerDeath(const HealthChangeContext&)
{
    if (IsDisableOnOwnerDeath)
        Owner().SetActive(false);
}

void PartHealthUnitView::OnPartDeath(const HealthChangeContext& context)
{
    if (engine::Animator* animator = m_Animator.Get(); animator && !OptionalAnimation.empty())
        animator->SetTrigger(OptionalAnimation);
    // Disconnected before the body is touched, so this death is not handled again and later
    // changes of the dead part play no hit effects.
    m_DeathConnection.Disconnect();
    m_DamageConnection.Disconnect();
    AdvancedAudioManager::Play(DestroyClip, AudioContext(Position(), true));
    HealthEntity* owner = m_SubscribedOwner.Get();
    if (!owner)
        return;
    // The body must be open for the share to count, since Subscribe made it immortal.
    owner->SetImmortal(false);
    HealthChangeContext share;
    share.Changer = context.Changer;
    share.Victim = m_HealthView ? m_HealthView->Receiver() : nullptr;
    // Negative because it is a loss: a part with a maximum of 34 takes 34 off the body, however
    // large the final hit was.
    share.Delta = -HealthInternal.Max();
    share.Position = Position();
    const float max = HealthInternal.Max();
    owner->Change(share);
    Log::iDebug([max] { return fmt::format("PartHealthUnitView {}", max); });
    // The body may be gone with its last share; a living one stays closed to direct hits.
    if (HealthEntity* still = m_SubscribedOwner.Get())
        still->SetImmortal(true);
}

} // namespace durnhold
