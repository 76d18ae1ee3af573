/*
 * Drives the dash from a single timestamp, m_LastUseTime: cooldown, remaining dash time and both
 * progress values are derived from it. Inject picks the description and waits for its unlock;
 * Unlock then connects the talents, the relic input and the bar. An accepted input ends in DoDash,
 * which adds the speed bonus, and Tick takes it back once the time is over. InjectHero has to come
 * before Unlock for the bar to be created, as a later hero does not make up for it.
 */
#include "game/abilities/dash/HeroDashEntity.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/abilities/dash/HeroDashUI.h"
#include "game/core/log/Log.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/units/UnitEntity.h"

namespace durnhold {

void HeroDashEntity::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                            IRelicInput& relicInput, InjectedCreatingPrefabsFactory& factory)
{
    m_Injector = &injector;
    m_RelicInput = &relicInput;
    m_Factory = &factory;
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* dash = dynamic_cast<HeroDashDescription*>(description)) {
            SetDescription(*dash);
            return;
        }
    Log::w("HeroDashEntity: no HeroDashDescription among the hero's abilities; the dash stays off");
}

void HeroDashEntity::SetDescription(HeroDashDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    OnParametersChanged();
    // A dash is possible from the first second of the run.
    m_LastUseTime = -static_cast<double>(m_Cooldown);
}

// A hero that is not a UnitEntity leaves m_Hero null, and DoDash then does nothing.
void HeroDashEntity::InjectHero(PlayerEntity&, IUnitEntity* hero)
{
    m_Hero = dynamic_cast<UnitEntity*>(hero);
}

// Starts from the description's base values each time, so repeated talent changes do not pile up
// on earlier results. A running dash takes a new lifetime at once but keeps the bonus it started
// with.
void HeroDashEntity::OnParametersChanged()
{
    if (!m_Description)
        return;
    m_Cooldown = ApplyParameter(m_Description->CooldownParam, m_Description->Cooldown);
    m_Speed = ApplyParameter(m_Description->SpeedParam, m_Description->SpeedModifier);
    m_Lifetime = ApplyParameter(m_Description->TimeParam, m_Description->Time);
}

void HeroDashEntity::Unlock()
{
    if (m_IsUnlockedHere)
        return;
    m_IsUnlockedHere = true;
    HeroDashButton::HeroDashEntity.Set(this);
    m_UnlockConnection = {};
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
    if (m_RelicInput)
        m_RelicConnection = m_RelicInput->OnRelicInput().AddScoped([this](int value) { TryActivateAbility(value); });
    if (m_Factory && m_Description && m_Description->PrefabUI && m_Hero)
        if (auto* bar = m_Factory->Instantiate<HeroDashUI>(*m_Description->PrefabUI)) {
            m_Hero->PickUp(bar->Owner());
            m_Bar = &bar->Owner();
            bar->Init(*this);
        }
}

void HeroDashEntity::TryActivateAbility(int value)
{
    if (value != 0 || engine::Time::TimeScale() == 0.0f)
        return;
    DoDash();
}

bool HeroDashEntity::CanBeUsed() const
{
    return engine::Time::TimeSinceLevelLoad() - (m_LastUseTime + m_Cooldown) > 0.0;
}

// With a cooldown of 10, 4 s after the start gives 0.4 and 12 s gives 1.
float HeroDashEntity::Share(double part, float whole, float ifNone)
{
    if (!(whole > 0.0f))
        return ifNone; // a cooldown or dash of no length: nothing to divide by
    return static_cast<float>(std::clamp(part, 0.0, static_cast<double>(whole)) / whole);
}

float HeroDashEntity::Progress() const
{
    return Share(engine::Time::TimeSinceLevelLoad() - m_LastUseTime, m_Cooldown, 1.0f);
}

void HeroDashEntity::DoDash()
{
    if (m_IsActive || !CanBeUsed() || !m_Hero)
        return;
    // Checked before anything is changed, so an input while the hero stands still costs no
    // cooldown.
    const engine::Vec2 direction = m_Hero->MovingDirection();
    if (!(direction.x * direction.x + direction.y * direction.y > 0.0f))
        return;
    m_Hero->SetState(DashStartTriggerKey);
    // Remembered apart from m_Speed: if a talent raises the bonus from 2 to 3 during the dash,
    // RevertSpeed still takes back the 2 that were added.
    m_CurrentSpeedModifier = m_Speed;
    m_Hero->SetMovingSpeedModifier(m_Hero->MovingSpeedModifier() + m_Speed);
    m_LastUseTime = engine::Time::TimeSinceLevelLoad();
    m_IsActive = true;
}

void HeroDashEntity::Tick()
{
    if (!m_Description)
        return;
    const double now = engine::Time::TimeSinceLevelLoad();
    // With a 5 s dash and a 10 s cooldown, 2 s in raises 0.2 and then 0.6, which the bar keeps; at
    // 7 s only 0.7 is raised.
    if (m_Description->IsUnlocked() && !CanBeUsed())
        OnUpdateProgress.Raise(Progress());
    if (!m_IsActive)
        return;
    // Raised after the cooldown's share: while the dash runs the bar shows the dash still to come.
    OnUpdateProgress.Raise(Share(m_LastUseTime + m_Lifetime - now, m_Lifetime, 0.0f));
    if (now > m_LastUseTime + m_Lifetime) {
        m_IsActive = false;
        if (m_Hero)
            m_Hero->SetState(DashFinishTriggerKey);
        RevertSpeed();
    }
}

void HeroDashEntity::RevertSpeed()
{
    if (m_CurrentSpeedModifier > 0.0f && m_Hero)
        m_Hero->SetMovingSpeedModifier(m_Hero->MovingSpeedModifier() - m_CurrentSpeedModifier);
    m_CurrentSpeedModifier = 0.0f;
}

void HeroDashEntity::Dispose()
{
    // Cleared only while it still points here, so another entity's entry stays.
    if (HeroDashButton::HeroDashEntity.Get() == this)
        HeroDashButton::HeroDashEntity.Clear();
    // Needed when the run ends in mid-dash, as no further Tick would take the bonus back.
    RevertSpeed();
    m_IsActive = false;
    m_RelicConnection = {};
    m_UnlockConnection = {};
    m_IsUnlockedHere = false;
    // The bar goes with the ability, whether or not the hero's view outlives it.
    if (engine::SceneObject* bar = m_Bar.Get())
        bar->OwnerScene().Destroy(*bar);
    m_Bar.Reset();
    // The unlock belongs to the run, the flag to the description, so it is put back here.
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

} // namespace durnhold
