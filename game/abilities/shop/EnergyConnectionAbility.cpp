/*
 * Checks each frame how far the hero is from the machine's module point, and switches a link, a
 * sound and two hero bonuses on or off. FrameTick calls Enter and Leave only when the range is
 * crossed, with m_IsInRadius remembering the side. Enter stores the amounts it adds so that Leave
 * can subtract the same ones.
 */
#include "game/abilities/shop/EnergyConnectionAbility.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/scrap/LinkView.h"

namespace durnhold {

EnergyConnectionAbility::~EnergyConnectionAbility() { CancelSound(); }

LinkView* EnergyConnectionAbility::Line() const { return m_Line.Get(); }

const std::string& EnergyConnectionAbility::Id() const
{
    static const std::string none;
    return m_Description ? m_Description->Id() : none;
}

void EnergyConnectionAbility::SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup)
{
    // The cast gives null when the lookup returns nothing or another type; the speed bonus then
    // still works without the drill bonus.
    m_Drilling = lookup ? dynamic_cast<UnitDrillingEntity*>(lookup(typeid(UnitDrillingEntity))) : nullptr;
}

void EnergyConnectionAbility::CancelSound()
{
    if (m_AudioToken)
        m_AudioToken->request_stop();
}

void EnergyConnectionAbility::FrameTick()
{
    if (!m_Description || !m_Description->Relic || !m_Description->Relic->CurrentAbility())
        return;
    durnhold::Spider* body = m_Spider ? m_Spider->Spider() : nullptr;
    engine::SceneObject* point = body ? body->PlayerModulePoint() : nullptr;
    if (!m_Hero || !point)
        return;
    const engine::Vec2 hero = m_Hero->Position();
    const engine::Vec2 module = point->Position();
    const float dx = hero.x - module.x, dy = hero.y - module.y;
    const float reach = m_Description->Relic->GetValue(m_Description->DistanceTag);
    // Squared distances avoid a root. With a reach of 6, an offset of (3, 4) gives 25, inside the
    // limits 1 and 36; an offset of (1, 0) gives 1 and is out.
    if (InRange(dx * dx + dy * dy, reach)) {
        if (!m_Line && m_Description->LinkPrefab) {
            engine::SceneObject& line = engine::templates::Instantiate(*m_Description->LinkPrefab, body->OwnerScene(), m_Spider->Position(), 0.0f);
            m_Line = line.GetComponent<LinkView>();
            CollisionTriggerBase* collision = m_Hero->Collision();
            if (LinkView* link = m_Line.Get())
                link->Init(point, collision ? &collision->Owner() : nullptr);
        }
        if (LinkView* link = m_Line.Get())
            link->Owner().SetActive(true);
        // The flag keeps the bonuses from being added again on every frame spent in range.
        if (!m_IsInRadius)
            Enter();
    } else {
        if (m_IsInRadius)
            Leave();
        if (LinkView* link = m_Line.Get())
            link->Owner().SetActive(false);
        m_IsInRadius = false;
    }
}

void EnergyConnectionAbility::Enter()
{
    m_IsInRadius = true;
    // A stop source cannot be rearmed once stopped, so each return to the range needs a new one.
    if (!m_AudioToken || m_AudioToken->stop_requested()) {
        m_AudioToken.emplace();
        AdvancedAudioManager::Play(m_Description->IdleAudioClip, AudioContext::Default(), false, m_AudioToken->get_token());
    }
    const ShopRelicElement& relic = *m_Description->Relic;
    // Truncation makes 2.9 count as 2. The result is stored because the tier value may differ by
    // the time Leave runs.
    m_AddedForce = static_cast<int>(std::trunc(relic.GetValue(m_Description->ForceTag)));
    m_AddedSpeed = relic.GetValue(m_Description->SpeedTag);
    if (m_Drilling)
        m_Drilling->SetCustomDamageModifier(m_Drilling->CustomDamageModifier() + m_AddedForce);
    // Adding to the current modifier, not overwriting it, preserves what other sources
    // contributed.
    m_Hero->SetMovingSpeedModifier(m_Hero->MovingSpeedModifier() + m_AddedSpeed);
}

void EnergyConnectionAbility::Leave()
{
    if (m_Drilling)
        m_Drilling->SetCustomDamageModifier(m_Drilling->CustomDamageModifier() - m_AddedForce);
    if (m_Hero)
        m_Hero->SetMovingSpeedModifier(m_Hero->MovingSpeedModifier() - m_AddedSpeed);
    // With the amounts zeroed, another Leave would subtract nothing.
    m_AddedForce = 0;
    m_AddedSpeed = 0.0f;
    CancelSound();
}

void EnergyConnectionAbility::Dispose()
{
    CancelSound();
}

} // namespace durnhold
