/*
 * Runs an icon's cooldown and tooltip around the image's fill amount, which is both what the
 * player sees and what CanUse tests. Init binds the ability and its texts, Activate starts a
 * cooldown by emptying the fill, and OnUpdate refills it. m_CurrentAmount holds the real progress,
 * so the shown fill can be forced to 0 without losing it. Tooltip hiding and prompt set-up run as
 * routines on the scheduler.
 */
#include "game/screens/abilities/AbilityIconUI.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/porting/mobile/ISpiderTouchState.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/ui/prompts/InputIconImage.h"

namespace durnhold {

engine::ui::Button* AbilityIconUI::ButtonCashed()
{
    if (!m_Button)
        m_Button = Owner().GetComponentInChildren<engine::ui::Button>(true);
    return m_Button.Get();
}

void AbilityIconUI::SetFill(float amount)
{
    if (engine::ui::Image* icon = Icon.Get(Owner()))
        icon->SetFillAmount(amount);
}

float AbilityIconUI::FillAmount()
{
    engine::ui::Image* icon = Icon.Get(Owner());
    return icon ? icon->FillAmount() : 0.0f;
}

// Without an icon image FillAmount gives 0, so the ability can't be used.
bool AbilityIconUI::CanUse() { return FillAmount() >= 1.0f && !(Time && Time->IsPaused()); }

bool AbilityIconUI::IsSelected()
{
    engine::SceneObject* popup = PopupObject.Get(Owner());
    return popup && popup->ActiveSelf();
}

void AbilityIconUI::ShowTooltip(bool state)
{
    if (engine::SceneObject* popup = PopupObject.Get(Owner()))
        popup->SetActive(state);
}

void AbilityIconUI::Init(const std::string& name, const std::string& headerTerm, const std::string& descriptionTerm,
                         const engine::Sprite* enableIcon, const engine::Sprite* disableIcon, const std::string& inputKey)
{
    m_CurrentAmount = 1.0f;
    SetFill(1.0f);
    m_Name = name;
    if (engine::ui::Image* icon = Icon.Get(Owner()))
        icon->SetSprite(enableIcon);
    if (engine::ui::Image* icon = DisableIcon.Get(Owner()))
        icon->SetSprite(disableIcon);
    if (engine::ui::Button* button = ButtonCashed())
        m_Click = button->OnClick.AddScoped([this] { Activate(); });
    if (Player) {
        // The callback is handed over to Player and may be called after this icon has gone, so it
        // checks a weak flag before touching this.
        std::weak_ptr<bool> alive = m_Alive;
        Player->InitAbility(name, [this, alive](bool canActivate) {
            if (auto a = alive.lock(); a && *a)
                ChangeCanActivateAbilityState(canActivate);
        });
    }
    if (LocalizedCanvasText* header = Header.Get(Owner()))
        header->SetId(headerTerm);
    if (LocalizedCanvasText* description = Description.Get(Owner()))
        description->SetId(descriptionTerm);
    if (Owner().ActiveInHierarchy())
        engine::async::Scheduler::Main().Start(*this, SetPromptLater(inputKey));
}

// The key is taken by value because the routine outlives the caller's string. Real time lets the
// wait finish in a paused game.
engine::async::Routine AbilityIconUI::SetPromptLater(std::string inputKey)
{
    // The prompt's own set-up runs on its first frames; the action name is given once it has.
    const double until = engine::Time::RealTime() + 0.1;
    while (engine::Time::RealTime() < until - engine::async::Scheduler::TimeSlack)
        co_await engine::async::NextFrame{};
    if (InputIconImage* prompt = InputImage.Get(Owner()))
        prompt->SetActionName(inputKey);
    ShowTooltip(false);
}

void AbilityIconUI::ChangeCanActivateAbilityState(bool canActivate)
{
    // A repeated report must not empty the fill. After a real change to usable, OnUpdate restores
    // it from m_CurrentAmount.
    if (m_IsDisabled == !canActivate)
        return;
    m_IsDisabled = !canActivate;
    SetFill(0.0f);
}

void AbilityIconUI::Activate()
{
    if (!CanUse() || !IsActiveAndEnabled() || m_IsDisabled)
        return;
    // The player returns the cooldown in seconds; without a player it is 0 and the next update
    // completes it.
    m_Cooldown = Player ? Player->ActivateAbility(m_Name) : 0.0f;
    m_CurrentAmount = 0.0f;
    SetFill(0.0f);
    ShowTooltip(false);
}

void AbilityIconUI::OnUpdate()
{
    if (CanUse())
        return;
    // A cooldown of 0 or less (an ability the hero does not know) is over at once, paused or not.
    if (m_Cooldown > 0.0f)
        m_CurrentAmount = engine::Clamp01(m_CurrentAmount + engine::Time::DeltaTime() / m_Cooldown);
    else
        m_CurrentAmount = 1.0f;
    const bool attached = Spider && Spider->IsPlayerAttached();
    // Progress was already advanced above, so the cooldown goes on behind the empty picture.
    if (!attached || m_IsDisabled) {
        SetFill(0.0f);
        return;
    }
    SetFill(m_CurrentAmount);
    // Reached just when the fill was short of full or the game paused at the start of this update,
    // so a full icon doesn't announce itself every frame.
    if (CanUse()) {
        if (engine::Animator* fx = AnimatorFx.Get(Owner()))
            fx->SetTrigger("OnStart");
        AdvancedAudioManager::Play(CooldownedSound);
    }
}

void AbilityIconUI::Select()
{
    ShowTooltip(true);
    // A hide timer left from an earlier call would close the tooltip early: with 5 s, pointing
    // again after 4 s would leave it 1 s.
    engine::async::Scheduler::Main().StopAll(*this);
    if (Owner().ActiveInHierarchy())
        engine::async::Scheduler::Main().Start(*this, HideTooltipLater(TooltipTimer));
}

engine::async::Routine AbilityIconUI::HideTooltipLater(double seconds)
{
    co_await engine::async::WaitForSeconds(seconds);
    ShowTooltip(false);
}

void AbilityIconUI::Unselect() { ShowTooltip(false); }

// Clearing the flag turns the callback held by Player into a no-op.
void AbilityIconUI::OnDestroyed()
{
    *m_Alive = false;
    m_Click.Disconnect();
}

} // namespace durnhold
