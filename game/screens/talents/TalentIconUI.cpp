/*
 * Takes one icon of the talent tree through its states. OnCreated hides it and stores the plain
 * frame sprite, SetTalent fills and enables it, and after that Select, Deselect and Buy change
 * what is shown. UpdateAvailability is the shared step that sets the outline colour and the cost
 * panel from m_Talent and m_IsBought, so it has to run after either of them changes.
 */
#include "game/screens/talents/TalentIconUI.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/log/Log.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/screens/talents/TalentCostUI.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

// An image that does not resolve is skipped, so callers can name each part without a check of
// their own.
void TalentIconUI::SetImage(PathRef<engine::ui::Image>& image, bool enabled)
{
    if (engine::ui::Image* i = image.Get(Owner()))
        i->SetEnabled(enabled);
}

void TalentIconUI::SetObject(ObjectPath& path, bool active)
{
    if (engine::SceneObject* o = path.Get(Owner()))
        o->SetActive(active);
}

void TalentIconUI::OnCreated()
{
    SetImage(Background, false);
    SetImage(Icon, false);
    SetImage(IconOutline, false);
    SetImage(Outline, false);
    SetObject(BuyText, false);
    // Kept because MarkAsBought replaces this sprite and ResetConsumable needs the plain one to
    // put back.
    if (engine::ui::Image* frame = Background.Get(Owner()))
        DefaultSprite = frame->GetSprite();
    m_Selectable = Owner().GetComponent<GamepadSelectable>();
    if (GamepadSelectable* s = m_Selectable.Get())
        s->SetEnabled(false);
    SetEnabled(false);
}

void TalentIconUI::SetTalent(TalentDescription* talent, bool isBought, std::function<void(TalentIconUI&)> onTalentSelectedCallback)
{
    SetEnabled(true);
    m_Talent = talent;
    OnSelected = std::move(onTalentSelectedCallback);
    // A null talent and a talent without a picture both show LockTalent.
    if (engine::ui::Image* icon = Icon.Get(Owner()))
        icon->SetSprite(talent && talent->Icon ? talent->Icon : LockTalent);
    SetImage(Background, true);
    SetImage(Icon, true);
    SetImage(IconOutline, true);
    if (TalentCostUI* cost = CostUI.Get(Owner()))
        cost->Init(talent);
    UpdateAvailability(true);
    if (GamepadSelectable* s = m_Selectable.Get())
        s->SetEnabled(true);
    // Comes last because MarkAsBought swaps the frame and refreshes availability again, this time
    // with m_IsBought set, which hides the cost panel.
    if (isBought)
        MarkAsBought();
}

void TalentIconUI::UpdateAvailability(bool state)
{
    // Passing true only permits availability; the injector still decides, and a null talent or
    // injector gives false.
    m_IsAvailable = state && m_Talent && Injector && Injector->IsTalentAvailable(*m_Talent);
    if (engine::ui::Image* outline = IconOutline.Get(Owner()))
        outline->color = m_IsAvailable ? AvailableColor : UnavailableColor;
    if (TalentCostUI* cost = CostUI.Get(Owner())) {
        cost->Owner().SetActive(!m_IsBought && m_Talent);
        if (!m_IsBought)
            cost->UpdateAvalability(m_IsAvailable);
    }
}

void TalentIconUI::MarkAsBought()
{
    if (engine::ui::Image* frame = Background.Get(Owner()))
        frame->SetSprite(BoughtSprite);
    SetObject(BuyText, false);
    m_IsBought = true;
    UpdateAvailability(true);
}

bool TalentIconUI::ShowPath(engine::Vec2Int offset)
{
    // An offset of two or more in y counts as depth 2, anything less as depth 1: {1, 3} looks for
    // Index 1 with Depth 2, {0, 1} for Index 0 with Depth 1.
    const int depth = offset.y >= DoubledLenght ? 2 : 1;
    for (TalentPathInfo& path : Paths)
        if (path.Index == offset.x && path.Depth == depth) {
            if (engine::SceneObject* view = path.View.Get(Owner())) {
                view->SetActive(true);
                return true;
            }
            // The entry matched but its view did not resolve; later entries with the same pair are
            // not tried and the error line is written.
            break;
        }
    Log::e(fmt::format("Can't show talent path for talent - {0} - to - {1}:{2} -", m_Talent ? m_Talent->AssetName() : std::string(),
                       depth, offset.x));
    return false;
}

bool TalentIconUI::IsOutlined()
{
    engine::ui::Image* outline = Outline.Get(Owner());
    return outline && outline->Enabled();
}

void TalentIconUI::Select()
{
    SetImage(Outline, true);
    // The buy text follows the tree's state alone; the cost panel is asked about the price only in
    // CanPurchase.
    if (!m_IsBought && m_IsAvailable)
        SetObject(BuyText, true);
}

void TalentIconUI::Deselect()
{
    SetImage(Outline, false);
    SetObject(BuyText, false);
}

bool TalentIconUI::CanPurchase()
{
    TalentCostUI* cost = CostUI.Get(Owner());
    if (!cost || !cost->CanBuyTalent())
        return false;
    if (m_Talent && m_Talent->NotCanBuyIfSpiderHealthMax) {
        if (!Spider)
            return false;
        // With a maximum of 100, a hull at 99 allows the purchase and a hull at 100 refuses it.
        const HealthEntity& hull = Spider->HealthInternal();
        return hull.Current() < hull.Max();
    }
    return true;
}

// Makes no check itself: TryBuy calls it only after CanPurchase has returned true.
void TalentIconUI::Buy()
{
    if (TalentCostUI* cost = CostUI.Get(Owner()))
        cost->Pay();
    MarkAsBought();
    if (m_Talent && m_Talent->IsConsumable && Owner().ActiveInHierarchy())
        engine::async::Scheduler::Main().Start(*this, ResetConsumable());
}

engine::async::Routine TalentIconUI::ResetConsumable()
{
    // The window pauses the game: the wait runs on real time.
    const double until = engine::Time::RealTime() + ConsumableResetSeconds;
    while (engine::Time::RealTime() < until - engine::async::Scheduler::TimeSlack)
        co_await engine::async::NextFrame{};
    m_IsBought = false;
    // The outline tells whether the icon is still selected; the player may have moved on during
    // the wait, and then the buy text must stay off.
    if (IsOutlined())
        SetObject(BuyText, true);
    if (engine::ui::Image* frame = Background.Get(Owner()))
        frame->SetSprite(DefaultSprite);
    // Has to follow the clearing of m_IsBought, or the cost panel would stay hidden.
    UpdateAvailability(true);
}

void TalentIconUI::InvokeSelectEvent()
{
    if (OnSelected)
        OnSelected(*this);
}

} // namespace durnhold
