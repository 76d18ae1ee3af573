/*
 * Caches the ray sprites, flashes and contact relays at creation, so that a tool can address a ray
 * and its flash by number. Each fixed step, Aim turns the input into a direction, SignedAngle
 * turns that into degrees and TurnTo applies them; listeners then receive the new barrel position.
 * The tools share m_State: ResetState only announces it, and the tool holding it has to react by
 * stopping itself. A child object that can't be found is skipped wherever it is used, so a gun
 * with fewer parts still works.
 */
#include "game/abilities/drill/DrillGun.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/hoover/HooverItem.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {
namespace {
constexpr float Rad2Deg = 57.29578f;
// Must stay above the x that the drill passes for a ray without a hit (-256), or flashes would
// appear at that placeholder point.
constexpr float FlashHiddenBelow = -200.0f;
} // namespace

engine::SceneObject* DrillGun::Find(const std::string& path) const { return path.empty() ? nullptr : Owner().FindChild(path); }

engine::SpriteRenderer* DrillGun::Renderer(const std::string& path) const
{
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// An index outside the list gives null, so the drill may cast more rays than the gun has sprites;
// the extra ones are simply not drawn.
engine::SpriteRenderer* DrillGun::Ray(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Rays.size() ? m_Rays[static_cast<size_t>(index)].Get() : nullptr;
}

engine::SceneObject* DrillGun::Flash(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Flashes.size() ? m_Flashes[static_cast<size_t>(index)].Get() : nullptr;
}

engine::Animator* DrillGun::Animator() const { return Owner().GetComponent<engine::Animator>(); }

void DrillGun::OnCreated()
{
    // A path that finds nothing still adds an empty entry. Skipping it would shift the later ones
    // and break the pairing of ray i with flash i.
    for (const std::string& path : DrillRayPaths)
        m_Rays.emplace_back(Renderer(path));
    for (const std::string& path : DrillFlashPaths)
        m_Flashes.emplace_back(Find(path));
    auto relay = [this](const std::string& path) -> CollisionTriggerBase* {
        engine::SceneObject* o = Find(path);
        CollisionTriggerBase* trigger = o ? o->GetComponent<CollisionTriggerBase>() : nullptr;
        if (trigger)
            trigger->SetHandlerEnter(this);
        return trigger;
    };
    m_SuckTrigger = relay(SuckTriggerPath);
    m_ScrapTrigger = relay(ScrapTriggerPath);
    // Needs both lists filled, so it comes after the loops. It also puts the state at Free through
    // StopDrilling.
    HideRays();
    if (engine::SpriteRenderer* fx = Renderer(SuckFxPath))
        fx->SetEnabled(false);
    SetSuckZone(false);
}

void DrillGun::OnStarted()
{
    m_SuckingClipToken = std::stop_source();
    // Without a player or hero this stays empty, and Aim measures from the gun's own position
    // instead.
    m_Hero = m_Player ? m_Player->HeroEntity() : nullptr;
    Owner().SetLocalPosition({});
}

void DrillGun::OnDestroyed()
{
    if (CollisionTriggerBase* trigger = m_SuckTrigger.Get())
        trigger->RemoveHandlerEnter(this);
    if (CollisionTriggerBase* trigger = m_ScrapTrigger.Get())
        trigger->RemoveHandlerEnter(this);
    m_SuckingClipToken.request_stop();
}

void DrillGun::OnFixedUpdate() { Aim(engine::Time::FixedDeltaTime); }

bool DrillGun::IsMirrored() const { return Owner().LocalScale().x < 0.0f; }

// A latched item blocks the suction as well, so it has to be dropped before sucking can begin.
bool DrillGun::CanSucking() const { return m_State != DrillGunState::Drilling && !HooverItem(); }

engine::Vec2 DrillGun::GunBarrelPosition() const
{
    engine::SceneObject* barrel = Find(GunBarrelPointPath);
    return barrel ? barrel->Position() : Owner().Position();
}

HooverItem* DrillGun::HooverItem() const { return m_HooverItem.Get(); }

void DrillGun::SetHooverItem(durnhold::HooverItem* item) { m_HooverItem = item; }

void DrillGun::ResetState() { OnResetState.Raise(m_State); }

// Frees the state without looking at which tool held it, so it belongs to the drill's own
// shutdown. The rays are hidden by HideRays, which ends here.
void DrillGun::StopDrilling()
{
    if (engine::Animator* animator = Animator())
        animator->SetBool(DrillTriggerKey, false);
    m_State = DrillGunState::Free;
}

void DrillGun::ShowRays(int index, float length, engine::Vec2 point)
{
    if (engine::SpriteRenderer* ray = Ray(index)) {
        ray->SetEnabled(true);
        // Only the length changes; the sprite keeps its thickness.
        ray->SetSize({length, ray->Size().y});
    }
    if (engine::SceneObject* flash = Flash(index)) {
        const bool shown = point.x > FlashHiddenBelow;
        flash->SetActive(shown);
        if (shown)
            flash->SetPosition(point);
    }
}

void DrillGun::HideRays()
{
    for (size_t i = 0; i < m_Rays.size(); ++i) {
        if (engine::SpriteRenderer* ray = m_Rays[i].Get())
            ray->SetEnabled(false);
        if (engine::SceneObject* flash = Flash(static_cast<int>(i)))
            flash->SetActive(false);
    }
    StopDrilling();
}

// Call it once after the ShowRays calls of a step: a second call would swap the lengths back.
void DrillGun::Animate(int rayCount)
{
    // Mirroring the gun flips the ray sprites to the other side of its axis, while their lengths
    // were measured for unflipped rays. The first and last therefore trade sizes; those in between
    // keep theirs.
    if (rayCount > 1 && IsMirrored()) {
        engine::SpriteRenderer* first = Ray(0);
        engine::SpriteRenderer* last = Ray(rayCount - 1);
        if (first && last) {
            const engine::Vec2 size = first->Size();
            first->SetSize(last->Size());
            last->SetSize(size);
        }
    }
    if (engine::Animator* animator = Animator())
        animator->SetBool(DrillTriggerKey, true);
}

void DrillGun::DestroyBlock()
{
    if (engine::Animator* animator = Animator())
        animator->SetTrigger(DestroyTriggerKey);
}

void DrillGun::UpdateRayAngle(int index, float angle)
{
    // The ray keeps its offset from the gun's axis whichever way the gun turns, mirrored with it.
    if (engine::SpriteRenderer* ray = Ray(index))
        ray->Owner().SetLocalRotation(angle);
}

void DrillGun::SetSuckZone(bool active)
{
    if (engine::SceneObject* zone = Find(SuckTriggerPath))
        zone->SetActive(active);
}

// Doesn't stop a running drill, so the caller raises ResetState first. Without the effect sprite
// nothing starts, and the state stays as it was.
void DrillGun::StartSucking()
{
    engine::SpriteRenderer* fx = Renderer(SuckFxPath);
    if (!fx)
        return;
    fx->SetEnabled(true);
    if (engine::Animator* animator = Animator())
        animator->SetBool(SuckTriggerKey, true);
    AdvancedAudioManager::Play(SuckingClipContext, AudioContext::Default(), true, m_SuckingClipToken.get_token());
    m_State = DrillGunState::Sucking;
    SetSuckZone(true);
}

void DrillGun::StopSucking()
{
    engine::SpriteRenderer* fx = Renderer(SuckFxPath);
    if (!fx)
        return;
    m_SuckingClipToken.request_stop();
    // A stop request can't be undone, so the next clip needs a fresh source; with the old one its
    // token would already be stopped.
    m_SuckingClipToken = std::stop_source();
    fx->SetEnabled(false);
    if (engine::Animator* animator = Animator())
        animator->SetBool(SuckTriggerKey, false);
    m_State = DrillGunState::Free;
    SetSuckZone(false);
}

// A level outside the list leaves the current pictures in place.
void DrillGun::SetGunLevel(int level)
{
    if (level < 0 || static_cast<size_t>(level) >= DrillGunLevels.size())
        return;
    const SpriteFrontBack& pictures = DrillGunLevels[static_cast<size_t>(level)];
    if (engine::SpriteRenderer* back = Renderer(DrillGunViewBackPath))
        back->SetSprite(pictures.Back);
    if (engine::SpriteRenderer* front = Renderer(DrillGunViewFrontPath))
        front->SetSprite(pictures.Front);
}

bool DrillGun::TryDropHooverItem()
{
    durnhold::HooverItem* item = HooverItem();
    // The latch is cleared before the joint is removed, so code running during RemoveJoint already
    // finds the gun empty.
    m_HooverItem.Reset();
    if (!item)
        return false;
    item->RemoveJoint();
    return true;
}

float DrillGun::SignedAngle(engine::Vec2 direction)
{
    const float lengths = direction.Length();
    if (lengths < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(direction.x / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * Rad2Deg;
    // acos covers only 0 to 180, so the sign comes from y: (0, -2) has cosine 0, which is 90
    // degrees, and becomes -90.
    return direction.y >= 0.0f ? angle : -angle;
}

float DrillGun::ParentSign() const
{
    float sign = 1.0f;
    // Starts at the parent, so the gun's own mirroring from TurnTo isn't counted. Two mirrored
    // ancestors cancel out.
    for (const engine::SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->LocalScale().x < 0.0f)
            sign = -sign;
    return sign;
}

void DrillGun::TurnTo(float angle)
{
    // The hero's view mirrors itself toward where it walks: under a mirrored parent the aim is turned in the
    // parent's mirrored frame, so the gun points the same way in the world.
    const float sign = ParentSign();
    m_TurnedSign = sign;
    // Reflects the angle about the vertical axis: 30 becomes 150. The step below then turns that
    // into a mirrored gun at -30, which the mirrored parent shows as 30 again.
    if (sign < 0.0f)
        angle = angle >= 0.0f ? 180.0f - angle : -180.0f - angle;
    float used = angle;
    engine::Vec2 scale{1.0f, 1.0f};
    // Keeps the sprite upright by mirroring it and turning it the rest of the way: 120 becomes -60
    // with x scale -1. Exactly 90 or -90 stays unmirrored.
    if (angle > 90.0f) {
        used = angle - 180.0f;
        scale = {-1.0f, 1.0f};
    } else if (angle < -90.0f) {
        used = angle + 180.0f;
        scale = {-1.0f, 1.0f};
    }
    Owner().SetLocalScale(scale);
    if (sign > 0.0f)
        Owner().SetRotation(used);
    else
        Owner().SetLocalRotation(used);
    // The suction zone rides on the hero's body: its shape is placed again where the barrel now is.
    if (engine::SceneObject* zone = Find(SuckTriggerPath); zone && zone->ActiveInHierarchy())
        for (const auto& component : zone->Components())
            if (auto* collider = dynamic_cast<engine::Collider*>(component.get()))
                collider->Rebuild();
}

void DrillGun::Aim(float stepTime)
{
    if (InputModeUtil::CurrentInputMode() == InputMode::KeyboardAndMouse) {
        if (m_Cursor)
            m_CursorPosition = m_Cursor->GetCursorWorldPosition();
        const IUnitEntity* hero = m_Hero.Get();
        // Measured from the hero, not the barrel, so turning the gun doesn't shift the origin of
        // its own aim.
        m_GunDirection = m_CursorPosition - (hero ? hero->Position() : Owner().Position());
    } else {
        const engine::Vec2 stick = m_Cursor ? m_Cursor->GetAimDirection() : engine::Vec2{};
        // Inside the dead zone the last direction is kept, so releasing the stick doesn't swing
        // the gun.
        if (stick.Length() > StickDeadZone)
            m_AimDirection = stick.Normalized();
        // With a stick, m_CursorPosition holds an eased direction rather than a world point. A
        // step of 0.02 s covers 0.02 * 10 = 0.2 of the remaining way.
        m_CursorPosition = m_CursorPosition + (m_AimDirection - m_CursorPosition) * (stepTime * GamepadAimLerpCoef);
        m_GunDirection = m_CursorPosition;
    }
    const float angle = SignedAngle(m_GunDirection);
    // The parents' sign is compared too, because a hero that turns around flips the gun even when
    // the aim angle is unchanged.
    if (angle != m_Angle || ParentSign() != m_TurnedSign) {
        m_Angle = angle;
        TurnTo(angle);
    }
    // Raised even when the angle is unchanged, since the barrel also moves with the hero, and
    // after TurnTo so that it carries the turned position.
    OnGunBarrelPositionChanged.Raise(GunBarrelPosition());
}

void DrillGun::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    // Both relays report to this one handler, so the sender's address tells the zones apart.
    if (&trigger == m_SuckTrigger.Get() && LayerMaskExtensions::Contains(ResourceMask, collision))
        OnItemSuck.Raise(collision.Owner());
    else if (&trigger == m_ScrapTrigger.Get() && LayerMaskExtensions::Contains(ResourceComputerMask, collision))
        OnStartUnloading.Raise();
}

} // namespace durnhold
