/*
 * Answers the yes-or-no questions of tutorial scripts from the state of the game at the moment of
 * the call. Most tests take a service from the TutorialContext through Need and their asset fields
 * through Required, passing TypeName() along with the field or service name. Others ignore the
 * context and read the window registry, the input system or the asset itself. All, Any and Not
 * call IsMet on the tests they hold with the same context. The one thing kept between calls is the
 * scancode of the two key tests.
 */
#include "game/tutorial/conditions/TutorialConditions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/input/InputControls.h"
#include "engine/input/InputSystem.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/ICooldownFlag.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/spider/turrets/ITurret.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/tutorial/TutorialContext.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialWindowTracker.h"
#include "game/ui/windows/IAbilityPopupHolder.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/wall/scrap/DraggingStorage.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold::tutorial::conditions {
namespace {

using C = TutorialContext;

// An exact, case-sensitive match on the whole string.
bool Holds(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The key's scancode, resolved once; a name that is no key fails the test.
std::uint16_t Scancode(const std::string& key, int& cache, std::string_view kind)
{
    // -1 marks a key not yet resolved. Once a scancode is stored, later changes to the key name go
    // unnoticed; a name that fails is not stored, so it throws again on the next call.
    if (cache == -1) {
        if (key.empty())
            throw std::runtime_error(std::string(kind) + ": field 'Key' is empty");
        auto control = engine::input::FindControl(engine::input::DeviceLayout::Keyboard, key);
        // The layout lookup can also give a control at or past KeyCount, which is no key and is
        // refused like an unknown name.
        if (!control || *control >= engine::input::KeyboardControl::KeyCount)
            throw std::runtime_error(std::string(kind) + ": field 'Key': \"" + key + "\" names no key of the keyboard");
        cache = *control;
    }
    return static_cast<std::uint16_t>(cache);
}

template <class T>
T* WindowPart(const WindowAsset& asset)
{
    // Gives null both when the registry has no such window and when the window holds no T, so
    // callers treat the two alike. Inactive children are searched too, since the part asked about
    // may be hidden at the time.
    Window* window = WindowsAggregator::GetWindow(asset);
    return window ? window->Owner().GetComponentInChildren<T>(/*includeInactive*/ true) : nullptr;
}

} // namespace

bool IsWindowOpened::IsMet(C&) const { return WindowsAggregator::IsWindowOpened(C::Required(Window, "Window", TypeName())); }

bool MessageConfirmed::IsMet(C& context) const
{
    return C::Need(context.Tutorial, "runner", TypeName()).MessageConfirmed(C::Required(Message, "Message", TypeName()));
}

bool IsRelicNotifierOpened::IsMet(C&) const
{
    const TutorialWindowTracker* tracker = WindowPart<TutorialWindowTracker>(C::Required(Window, "Window", TypeName()));
    return tracker && tracker->IsOpen();
}

bool Pause::IsMet(C& context) const { return C::Need(context.Time, "clock", TypeName()).IsPaused(); }
bool IsNight::IsMet(C& context) const { return C::Need(context.Time, "clock", TypeName()).IsNight(); }
// With Number 2 the test is unmet at progress 1 and met from 2 onwards.
bool IsDayProgress::IsMet(C& context) const { return C::Need(context.Time, "clock", TypeName()).DayProgress() >= Number; }

bool CanDocking::IsMet(C& context) const { return C::Need(context.Spider, "Spider", TypeName()).CanDocking(); }
bool IsSpiderStatus::IsMet(C& context) const { return C::Need(context.Spider, "Spider", TypeName()).Status() == Status; }
bool IsTurretsQuantity::IsMet(C& context) const
{
    return Comparator.IsMet(C::Need(context.Turret, "turret service", TypeName()).TurretsQuantity());
}
bool IsNotACurrentTurret::IsMet(C& context) const
{
    const TurretDescription& turret = C::Required(Turret, "Turret", TypeName());
    const ITurret* current = C::Need(context.Turret, "turret service", TypeName()).Turret();
    // Descriptions are compared by address, so it must be the very same asset. Having no current
    // turret counts as met.
    return !current || current->Description() != &turret;
}
bool IsTurretSwitching::IsMet(C& context) const { return C::Need(context.Turret, "turret service", TypeName()).SwitchingProcess(); }
// A direction of either sign counts as moving; exactly zero is the one value that does not.
bool IsSpiderMoving::IsMet(C& context) const { return C::Need(context.Spider, "Spider", TypeName()).MoveDirection() != 0.0f; }

bool ResourceNotZero::IsMet(C& context) const
{
    const ResourceTag& tag = C::Required(Resource, "Resource", TypeName());
    return C::Need(context.PlayerWallet, "wallet", TypeName())[&tag] > 0;
}
bool ResourceDust::IsMet(C& context) const { return Comparator.IsMet(C::Need(context.Profile, "profile", TypeName()).DustQuantity); }
bool HasResourceInHoover::IsMet(C& context) const
{
    const ResourceHooverEntity* hoover = C::Need(context.Player, "hero service", TypeName()).GetAbility<ResourceHooverEntity>();
    // A hero without the hoover ability gives false, not an error.
    return hoover && !hoover->Storage().empty();
}

bool RelicIsNearAtHero::IsNear(engine::Vec2 item, engine::Vec2 hero, float distance)
{
    const float dx = item.x - hero.x, dy = item.y - hero.y;
    // Compares squares and so needs no square root. With offsets 3 and 4 and a distance of 5, 25
    // <= 25 holds and the item is near; with a distance of 4.9 it is not.
    return dx * dx + dy * dy <= distance * distance;
}
bool RelicIsNearAtHero::IsMet(C& context) const
{
    const DraggingRelicDescription& relic = C::Required(Relic, "Relic", TypeName());
    const engine::Vec2 item = C::Need(context.World, "world", TypeName()).GetItemPosition(&relic);
    const auto hero = C::Need(context.Player, "hero service", TypeName()).HeroPosition();
    // While there is no hero position the test is unmet, and the empty optional is not read.
    return hero && IsNear(item, *hero, Distance);
}
bool RelicPicked::IsMet(C& context) const
{
    return C::Need(context.Storage, "dragged-items list", TypeName()).HasRelic(&C::Required(Relic, "Relic", TypeName()));
}
bool AbilityUnlocked::IsMet(C&) const { return C::Required(Ability, "Ability", TypeName()).IsUnlocked(); }

bool MenuItemBought::IsMet(C& context) const
{
    // A record matches when it is the bare id or the id followed directly by the separator. For id
    // "ring", "ring:2" matches, but "ringlet:1" does not, as its fifth character is 'l'. The size
    // test comes first so that indexing at the id's length stays inside the record.
    const std::string& id = C::Required(Relic, "Relic", TypeName()).Id();
    // The profile records a purchase as "id:tier".
    for (const std::string& bought : C::Need(context.Profile, "profile", TypeName()).BoughtRelics)
        if (bought == id || (bought.size() > id.size() && bought.compare(0, id.size(), id) == 0 && bought[id.size()] == ShopRelicElement::RecordSeparator))
            return true;
    return false;
}

bool IsRocketInCooldown::IsMet(C&) const
{
    // The field is typed as a plain asset, so the cooldown interface is looked up at run time. An
    // asset without it is a script error and throws, so it cannot pass for a rocket that is ready.
    const auto* flag = dynamic_cast<const ICooldownFlag*>(&C::Required(Rocket, "Rocket", TypeName()));
    if (!flag)
        throw std::runtime_error(std::string(TypeName()) + ": field 'Rocket': " + Rocket->AssetPath() + " keeps no cooldown flag");
    return flag->InCooldown();
}
bool HasShopRelic::IsMet(C&) const { return C::Required(ShopRelic, "ShopRelic", TypeName()).CurrentTier > 0; }
bool IsShopRelicSelected::IsMet(C&) const
{
    IAbilityPopupHolder* bar = WindowPart<IAbilityPopupHolder>(C::Required(AbilityHolderWindow, "AbilityHolderWindow", TypeName()));
    return bar && bar->IsPopupActive();
}

bool All::IsMet(C& context) const
{
    // Stops at the first unmet test, so an empty entry after it goes unnoticed until the ones
    // before it are met. An empty list is met.
    for (const auto& c : Conditions)
        if (!C::Required(c.get(), "Conditions", TypeName()).IsMet(context))
            return false;
    return true;
}
bool Any::IsMet(C& context) const
{
    // Stops at the first test that is met; an empty list is unmet, the opposite of All.
    for (const auto& c : Conditions)
        if (C::Required(c.get(), "Conditions", TypeName()).IsMet(context))
            return true;
    return false;
}
bool Not::IsMet(C& context) const { return !C::Required(Condition.get(), "Condition", TypeName()).IsMet(context); }

bool Completed::IsMet(C& context) const
{
    // Looks for the tutorial's id among those stored in the profile, so it tells of completion and
    // not of a tutorial now running.
    return Holds(C::Need(context.Profile, "profile", TypeName()).Tutorials, C::Required(Tutorial, "Tutorial", TypeName()).Id());
}

// Asks for the press itself, where IsKey below asks whether the key is held.
bool IsKeyDown::IsMet(C&) const { return engine::input::InputSystem::Main().KeyWentDown(Scancode(Key, m_Scancode, TypeName())); }
bool IsKey::IsMet(C&) const { return engine::input::InputSystem::Main().KeyHeld(Scancode(Key, m_Scancode, TypeName())); }
bool IsSpiderDocking::IsMet(C& context) const { return C::Need(context.Spider, "Spider", TypeName()).Status() == SpiderStatus::Docking; }

} // namespace durnhold::tutorial::conditions
