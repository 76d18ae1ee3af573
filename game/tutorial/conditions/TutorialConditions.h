/*
 * Declares the tests that tutorial steps such as WaitUntil, If and IfElse ask before going on. A
 * test is script data: Describe hands its fields by name to a visitor, and IsMet then answers from
 * those fields and the services in the TutorialContext. The logic tests own other tests, so a
 * script can build a tree of them, and one call at the root walks down as far as the answer needs.
 * IsMet is const, and WaitUntil repeats it frame after frame, so a test must bear being asked
 * again and again.
 */
#pragma once
// The tests of tutorial scripts, by group. Type names carry their groups, as designers write them
// ("Conditions.Tutorial.Logic.All"):
//   Window     IsWindowOpened, MessageConfirmed, IsRelicNotifierOpened
//   Time       Pause, IsNight, IsDayProgress
//   Spider     CanDocking, IsSpiderStatus, IsTurretsQuantity, IsNotACurrentTurret, IsTurretSwitching, IsSpiderMoving
//   Resources  ResourceNotZero, ResourceDust, HasResourceInHoover, RelicIsNearAtHero, RelicPicked, AbilityUnlocked
//   Menu       MenuItemBought
//   Magic      IsRocketInCooldown, HasShopRelic, IsShopRelicSelected
//   Logic      All, Any, Not
//   Profile    Completed
//   Input      IsKeyDown, IsKey, IsSpiderDocking
// A test with an empty required field, or that needs a service its runner lacks, throws.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "game/core/data/Tag.h"
#include "game/core/utils/Comparator.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/input/tips/SpiderStatusNames.h"
#include "game/porting/mobile/SpiderStatus.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/tutorial/ITutorialCondition.h"
#include "game/tutorial/TutorialAction.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/tutorial/message/TutorialMessageAsset.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold::tutorial::conditions {

// Name has to be a string literal, because the prefix is joined to it as adjacent literals:
// "Time.Pause" becomes "Conditions.Tutorial.Time.Pause". The macro is undefined again at the end
// of the header.
#define DURN_CONDITION(Name) DURN_TUTORIAL_KIND("Conditions.Tutorial." Name)

// --- Window ---
class IsWindowOpened final : public ITutorialCondition {
    DURN_CONDITION("Window.IsWindowOpened")
public:
    // Inside this class the name Window means this field and hides the window type of the same
    // name.
    WindowAsset* Window = nullptr;
    bool IsMet(TutorialContext& context) const override;
    // The string is the name the visitor sees for the field; renaming it breaks the match with
    // script data written under the old name.
    template <class V> void Describe(V& v) { v("Window", Window); }
};

class MessageConfirmed final : public ITutorialCondition {
    DURN_CONDITION("Window.MessageConfirmed")
public:
    // The runner is asked about this asset, so a box made from a step's inline message data cannot
    // be tested for here.
    TutorialMessageAsset* Message = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Message", Message); }
};

// Looks inside the window for a TutorialWindowTracker and gives its IsOpen. A window that cannot
// be found, or one without a tracker, leaves the test unmet.
class IsRelicNotifierOpened final : public ITutorialCondition {
    DURN_CONDITION("Window.IsRelicNotifierOpened")
public:
    WindowAsset* Window = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Window", Window); }
};

// --- Time ---
class Pause final : public ITutorialCondition {
    DURN_CONDITION("Time.Pause")
public:
    // Asks the clock whether it is paused without naming an owner, whereas PauseToggle pauses on
    // behalf of the input dispatcher.
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V&) {}
};

class IsNight final : public ITutorialCondition {
    DURN_CONDITION("Time.IsNight")
public:
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V&) {}
};

class IsDayProgress final : public ITutorialCondition {
    DURN_CONDITION("Time.IsDayProgress")
public:
    int Number = 0; // completed days, at least
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Number", Number); }
};

// --- Spider ---
class CanDocking final : public ITutorialCondition {
    DURN_CONDITION("Spider.CanDocking")
public:
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V&) {}
};

class IsSpiderStatus final : public ITutorialCondition {
    DURN_CONDITION("Spider.IsSpiderStatus")
public:
    // Starts as Waiting, so a test whose status is left unset looks for that one.
    SpiderStatus Status = SpiderStatus::Waiting;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Status", Status); }
};

class IsTurretsQuantity final : public ITutorialCondition {
    DURN_CONDITION("Spider.IsTurretsQuantity")
public:
    // The type is qualified because the field takes the template's own name, which may not change
    // its meaning within the class.
    durnhold::Comparator<int> Comparator;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Comparator", Comparator); }
};

class IsNotACurrentTurret final : public ITutorialCondition {
    DURN_CONDITION("Spider.IsNotACurrentTurret")
public:
    // The turret that must not be the current one. The test is also met while there is no current
    // turret.
    TurretDescription* Turret = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Turret", Turret); }
};

class IsTurretSwitching final : public ITutorialCondition {
    DURN_CONDITION("Spider.IsTurretSwitching")
public:
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V&) {}
};

class IsSpiderMoving final : public ITutorialCondition {
    DURN_CONDITION("Spider.IsSpiderMoving")
public:
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V&) {}
};

// --- Resources ---
class ResourceNotZero final : public ITutorialCondition {
    DURN_CONDITION("Resources.ResourceNotZero")
public:
    // The amount is looked up in the wallet by this tag and must be above zero.
    ResourceTag* Resource = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Resource", Resource); }
};

// Dust is read from the profile and not from the wallet that ResourceNotZero asks, so this test
// also works for a runner that has a profile but no wallet.
class ResourceDust final : public ITutorialCondition {
    DURN_CONDITION("Resources.ResourceDust")
public:
    durnhold::Comparator<int> Comparator;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Comparator", Comparator); }
};

// Met when the hero has the hoover ability and its storage holds something. Lacking the ability is
// a plain no; lacking the hero service throws.
class HasResourceInHoover final : public ITutorialCondition {
    DURN_CONDITION("Resources.HasResourceInHoover")
public:
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V&) {}
};

class RelicIsNearAtHero final : public ITutorialCondition {
    DURN_CONDITION("Resources.RelicIsNearAtHero")
public:
    DraggingRelicDescription* Relic = nullptr;
    // Measured in a straight line from the item's position in the world to the hero.
    float Distance = 0.0f; // world units
    bool IsMet(TutorialContext& context) const override;
    // The boundary counts as near.
    static bool IsNear(engine::Vec2 item, engine::Vec2 hero, float distance);
    template <class V> void Describe(V& v) { v("Relic", Relic); v("Distance", Distance); }
};

class RelicPicked final : public ITutorialCondition {
    DURN_CONDITION("Resources.RelicPicked")
public:
    // Checked against the list of dragged items, so the test needs the storage service but neither
    // the world nor the hero.
    DraggingRelicDescription* Relic = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Relic", Relic); }
};

class AbilityUnlocked final : public ITutorialCondition {
    DURN_CONDITION("Resources.AbilityUnlocked")
public:
    // The asset itself is asked whether it is unlocked; no service of the runner is needed.
    AbilityDescription* Ability = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Ability", Ability); }
};

// --- Menu ---
class MenuItemBought final : public ITutorialCondition {
    DURN_CONDITION("Menu.MenuItemBought")
public:
    // A purchase recorded at some tier is enough; the test does not tell the tiers apart.
    ShopRelicElement* Relic = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Relic", Relic); }
};

// --- Magic ---
class IsRocketInCooldown final : public ITutorialCondition {
    DURN_CONDITION("Magic.IsRocketInCooldown")
public:
    engine::assets::Asset* Rocket = nullptr; // the rocket's description, which keeps its cooldown flag
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Rocket", Rocket); }
};

// Reads the current tier kept on the asset and is met above 0, while MenuItemBought looks through
// the purchases recorded in the profile.
class HasShopRelic final : public ITutorialCondition {
    DURN_CONDITION("Magic.HasShopRelic")
public:
    ShopRelicElement* ShopRelic = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("ShopRelic", ShopRelic); }
};

class IsShopRelicSelected final : public ITutorialCondition {
    DURN_CONDITION("Magic.IsShopRelicSelected")
public:
    // The window that holds the ability bar. An active popup on the bar meets the test, whichever
    // ability it belongs to; a window without such a bar leaves it unmet.
    WindowAsset* AbilityHolderWindow = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("AbilityHolderWindow", AbilityHolderWindow); }
};

// --- Logic ---
class All final : public ITutorialCondition {
    DURN_CONDITION("Logic.All")
public:
    // Owned by this test and asked in list order. An empty entry throws when it is reached, and an
    // empty list counts as met, so a cheap or decisive test is best placed first.
    std::vector<std::unique_ptr<ITutorialCondition>> Conditions;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Conditions", Conditions); }
};

class Any final : public ITutorialCondition {
    DURN_CONDITION("Logic.Any")
public:
    // One met entry is enough and ends the search. With no entries the test is never met, and a
    // WaitUntil on it would not end.
    std::vector<std::unique_ptr<ITutorialCondition>> Conditions;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Conditions", Conditions); }
};

class Not final : public ITutorialCondition {
    DURN_CONDITION("Logic.Not")
public:
    // Required, unlike the Condition of If and IfElse: an empty one throws and is not taken as
    // met.
    std::unique_ptr<ITutorialCondition> Condition;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Condition", Condition); }
};

// --- Profile ---
class Completed final : public ITutorialCondition {
    DURN_CONDITION("Profile.Completed")
public:
    // Matched by its id in the profile's stored list, so the tutorial need not be running or have
    // run in this scene.
    TutorialAsset* Tutorial = nullptr;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Tutorial", Tutorial); }
};

// --- Input ---
// Key: a keyboard key by its control name ("space", "t", "f1"), as bindings spell it.
class IsKeyDown final : public ITutorialCondition {
    DURN_CONDITION("Input.IsKeyDown")
public:
    std::string Key;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Key", Key); }

private:
    // Mutable because the const IsMet fills it in; -1 means not yet resolved. The Key string is
    // looked up once for each test object and not again on later frames.
    mutable int m_Scancode = -1; // resolved on first use
};

// Met for as long as the key is held, so it can be combined with other tests that become true
// later, where IsKeyDown asks for the moment of the press.
class IsKey final : public ITutorialCondition {
    DURN_CONDITION("Input.IsKey")
public:
    std::string Key;
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V& v) { v("Key", Key); }

private:
    // Same use as in IsKeyDown; the two tests do not share a cache, so each resolves its own Key.
    mutable int m_Scancode = -1;
};

// Gives the same answer as IsSpiderStatus set to Docking, with no field to fill in. CanDocking
// differs: it asks whether docking is possible, not whether it is going on.
class IsSpiderDocking final : public ITutorialCondition {
    DURN_CONDITION("Input.IsSpiderDocking")
public:
    bool IsMet(TutorialContext& context) const override;
    template <class V> void Describe(V&) {}
};

#undef DURN_CONDITION

} // namespace durnhold::tutorial::conditions
