/*
 * Turns the player's input actions into game events and decides which presses get through.
 * Handlers are subscribed to actions in groups; a press runs a handler, which checks any gates it
 * has and raises an event. A family lock removes whole groups of handlers, while a name lock
 * leaves them subscribed and makes the handler drop the press. Tick polls what is held rather than
 * pressed: aim, movement and, on mobile, the touch stick, which goes through the same aim
 * handlers. Family locks and LockAllExcept share one flag, m_IsLocked, which stops Tick after the
 * aim.
 */
#include "game/input/gameplay/PlayerInputSystemHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "engine/input/InputAction.h"
#include "engine/input/InputCallbackContext.h"
#include "game/core/time/TimeEntity.h"
#include "game/input/actions/HandlerSubscriber.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/porting/input/PortingLogs.h"
#include "game/porting/input/RebindKeysForSwitch.h"
#include "game/porting/mobile/AttachPlayerToSpiderButton.h"
#include "game/porting/mobile/DetachPlayerFromSpiderButton.h"
#include "game/porting/mobile/DockingButton.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/porting/mobile/OpenConstructionWindowButton.h"
#include "game/porting/mobile/ShopOpeningButton.h"
#include "game/porting/mobile/UndockingButton.h"
#include "game/porting/mobile/WeaponSwitchButton.h"

namespace durnhold {

using Self = PlayerInputSystemHandler;

// Starts with every group on except Tabs, whose handlers are first added when a family that holds
// Tabs is unlocked. No clock is known yet, so until Inject is called the pause gates read as
// running.
PlayerInputSystemHandler::PlayerInputSystemHandler() : m_PlayerInput(std::make_unique<PlayerInput>())
{
    m_PlayerInput->Enable();
    SetGroup(Group::ShopOpening, true);
    Subscribe(true);
    EnableSwitchTurretWindow();
    EnableSpiderDocking();
    EnableSpiderUndocking();
    EnableSpiderPlayerAttaching();
    EnableSpiderPlayerDetaching();
    EnableHeroDash();
    // False also subscribes the gamepad build pair. SetGroup later passes true for Build, so locks
    // swap the Build action alone and leave this pair in place.
    EnableShowConstructionWindow(false);

    // The table keeps raw pointers to actions inside m_PlayerInput. They stay good because the
    // unique_ptr keeps that object at one address for the dispatcher's life.
    FillInputNames();
    // Applied once by hand, because the event subscribed below reports only later changes of mode.
    RebindKeysForSwitch::RebindIfNecessary(*m_PlayerInput, InputModeUtil::CurrentInputMode() == InputMode::SwitchController);
    InputModeUtil::OnInputModeChanged().Add(this, &Self::OnInputModeChanged);
}

// Mirrors the constructor. The body runs before the members are destroyed, so m_PlayerInput still
// exists while handlers are taken off its actions. The Disable calls also clear the static Active
// flags of the touch buttons, which outlive this object.
PlayerInputSystemHandler::~PlayerInputSystemHandler()
{
    // The mode event is reached through InputModeUtil and outlives this object, so leaving the
    // subscription would let a later mode change call into a destroyed dispatcher.
    InputModeUtil::OnInputModeChanged().Remove(this, &Self::OnInputModeChanged);
    Subscribe(false);
    // Subscribe does not cover Tabs, so a Tabs group that some unlock has added must be taken off
    // separately.
    SetGroup(Group::Tabs, false);
    DisableShopOpening();
    DisableSwitchTurretWindow();
    DisableSpiderDocking();
    DisableSpiderUndocking();
    DisableSpiderPlayerAttaching();
    DisableSpiderPlayerDetaching();
    DisableHeroDash();
    DisableShowConstructionWindow(false);
}

// The handlers outside the switches, listed once for adding and removing. The lock families take some of
// them away and give them back by group (SetGroup); the rest stay for the dispatcher's whole life.
void PlayerInputSystemHandler::Subscribe(bool add)
{
    for (Group group : {Group::TakeDrop, Group::InteractQuit, Group::SkipDialog, Group::Shoot, Group::TurretSwitch,
                        Group::ShopAbilities, Group::DashGamepad, Group::Aim})
        SetGroup(group, add);
}

// The one place that maps a group to its handlers, used for start, locks and teardown, so adding
// and removing cannot drift apart. Groups that have a touch button go through their Enable and
// Disable pair, which moves the button's Active flag together with the subscription. A new group
// needs a case here and, if it is to be locked, a place in the family masks.
void PlayerInputSystemHandler::SetGroup(Group group, bool on)
{
    PlayerInput& in = *m_PlayerInput;
    const HandlerSubscriber<Self> sub{this, on};
    switch (group) {
    case Group::ShopOpening: on ? EnableShopOpening() : DisableShopOpening(); break;
    case Group::SkipDialog: sub(in.Interaction().SkipDialog().Started, &Self::OnInteractionSkip); break;
    case Group::TakeDrop:
        sub(in.Resources().Take().Started, &Self::OnResourcesTake);
        sub(in.Resources().Drop().Started, &Self::OnResourcesDrop);
        break;
    case Group::InteractQuit:
        sub(in.Interaction().Interact().Started, &Self::OnInteractionInteract);
        sub(in.Interaction().Quit().Started, &Self::OnInteractionQuit);
        break;
    case Group::Shoot:
        sub(in.Turret().Shoot().Started, &Self::OnTurretShootStart);
        sub(in.Turret().Shoot().Canceled, &Self::OnTurretShootFinish);
        break;
    case Group::TurretSwitch:
        sub(in.Turret().SwitchNext().Started, &Self::OnTurretSwitchNext);
        sub(in.Turret().SwitchPrev().Started, &Self::OnTurretSwitchPrev);
        break;
    case Group::SwitchTurretWindow: on ? EnableSwitchTurretWindow() : DisableSwitchTurretWindow(); break;
    case Group::Docking: on ? EnableSpiderDocking() : DisableSpiderDocking(); break;
    case Group::Undocking: on ? EnableSpiderUndocking() : DisableSpiderUndocking(); break;
    case Group::Attaching: on ? EnableSpiderPlayerAttaching() : DisableSpiderPlayerAttaching(); break;
    case Group::Detaching: on ? EnableSpiderPlayerDetaching() : DisableSpiderPlayerDetaching(); break;
    case Group::ShopAbilities:
        sub(in.ShopAbilities().RocketAbility().Started, &Self::OnRocketAbility);
        sub(in.ShopAbilities().DashDown().Started, &Self::OnDashAbility);
        sub(in.ShopAbilities().DashUp().Started, &Self::OnUpDashAbility);
        sub(in.ShopAbilities().ShockWave().Started, &Self::OnShockWaveAbility);
        sub(in.ShopAbilities().Scanner().Started, &Self::OnScannerAbility);
        sub(in.ShopAbilities().TeslaCoil().Started, &Self::TeslaCoilAbility);
        break;
    case Group::DashGamepad: sub(in.ShopAbilities().DashGamepad().Started, &Self::OnDashAbilityGamepad); break;
    case Group::HeroDash: on ? EnableHeroDash() : DisableHeroDash(); break;
    case Group::Aim:
        sub(in.Targeting().Primary().Started, &Self::OnAimPush);
        sub(in.Targeting().Primary().Canceled, &Self::OnAimRelease);
        sub(in.Targeting().Alternative().Started, &Self::OnAimAlternativePush);
        sub(in.Targeting().Alternative().Canceled, &Self::OnAimAlternativeRelease);
        break;
    case Group::Tabs:
        sub(in.Navigation().TabNext().Started, &Self::OnNextTab);
        sub(in.Navigation().TabPrev().Started, &Self::OnPrevTab);
        break;
    // True limits the swap to the Build action; the gamepad build handlers stay subscribed through
    // each family lock.
    case Group::Build: on ? EnableShowConstructionWindow(true) : DisableShowConstructionWindow(true); break;
    }
}

// --- lock families ---------------------------------------------------------------------------------------

namespace {
using G = PlayerInputSystemHandler::Group;
// One bit per group, so the enum value must stay below the bit width of unsigned. A group with
// value 3 gives 1 << 3 = 8.
constexpr unsigned Bit(G g) { return 1u << static_cast<unsigned>(g); }
// Joins groups into one mask at compile time: values 0 and 3 give 1 | 8 = 9. Listing a group twice
// changes nothing.
constexpr unsigned Of(std::initializer_list<G> groups)
{
    unsigned mask = 0;
    for (G g : groups)
        mask |= Bit(g);
    return mask;
}
// The groups each family takes away. Undocking, the gamepad dash and the gamepad build are never taken.
constexpr unsigned DockingGroups = Of({G::ShopOpening, G::SkipDialog, G::TakeDrop, G::InteractQuit, G::Shoot, G::TurretSwitch,
                                       G::SwitchTurretWindow, G::Attaching, G::Detaching});
// Leaves the shop abilities and the hero dash subscribed, besides the three that are never taken.
constexpr unsigned RocketGroups = Of({G::ShopOpening, G::SkipDialog, G::TakeDrop, G::InteractQuit, G::Shoot, G::TurretSwitch,
                                      G::SwitchTurretWindow, G::Docking, G::Attaching, G::Detaching, G::Aim, G::Tabs, G::Build});
// Keeps both ways of changing turret, the next and previous presses and the switch window, and
// also dialog skipping.
constexpr unsigned TurretSwitchGroups = Of({G::ShopOpening, G::TakeDrop, G::InteractQuit, G::Shoot, G::Docking, G::Attaching,
                                            G::Detaching, G::ShopAbilities, G::HeroDash, G::Aim, G::Tabs, G::Build});
// Keeps Build, so the press that drives the construction window still arrives, and dialog
// skipping.
constexpr unsigned ConstructionGroups = Of({G::ShopOpening, G::TakeDrop, G::InteractQuit, G::Shoot, G::TurretSwitch,
                                            G::SwitchTurretWindow, G::Docking, G::Attaching, G::Detaching, G::ShopAbilities,
                                            G::HeroDash, G::Aim, G::Tabs});
// The one family that leaves Detaching on while taking Attaching. Both listen on the same action,
// so during this lock a press can only ask to detach. Build and dialog skipping stay too.
constexpr unsigned QuitFromSpiderGroups = Of({G::ShopOpening, G::TakeDrop, G::InteractQuit, G::Shoot, G::TurretSwitch,
                                              G::SwitchTurretWindow, G::Docking, G::Attaching, G::ShopAbilities, G::HeroDash,
                                              G::Aim, G::Tabs});
} // namespace

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// new family without a mask.
unsigned PlayerInputSystemHandler::FamilyGroups(LockFamily family)
{
    switch (family) {
    case LockFamily::Docking: return DockingGroups;
    case LockFamily::Rocket: return RocketGroups;
    case LockFamily::TurretSwitch: return TurretSwitchGroups;
    case LockFamily::Construction: return ConstructionGroups;
    case LockFamily::QuitFromSpider: return QuitFromSpiderGroups;
    }
    // Reached only by a value outside the enum; the empty mask then changes no subscription.
    return 0;
}

// Takes the family's groups off, or puts them back, one bit at a time. The unlock adds every group
// in the mask without remembering what was on before, so it should follow a lock of the same
// family. For Docking, ShopOpening is in the mask and its handler goes, while Aim is not and keeps
// working.
void PlayerInputSystemHandler::LockFamilyGroups(LockFamily family, bool locked)
{
    const unsigned groups = FamilyGroups(family);
    for (unsigned g = 0; g < GroupCount; ++g)
        if (groups & (1u << g))
            SetGroup(static_cast<Group>(g), !locked);
    // The frame read stops raising the Spider's input under the lock, so the Spider is told to stand still once.
    if (locked && family == LockFamily::Docking)
        m_OnSpiderInput.Raise(0.0f);
    // A plain flag, not a count, shared by all families and by LockAllExcept and UnlockAll: the
    // latest call decides whether Tick reads movement.
    m_IsLocked = locked;
}

void PlayerInputSystemHandler::LockAllExceptDocking() { LockFamilyGroups(LockFamily::Docking, true); }
void PlayerInputSystemHandler::UnlockAllExceptDocking() { LockFamilyGroups(LockFamily::Docking, false); }
void PlayerInputSystemHandler::LockAllExceptRocket() { LockFamilyGroups(LockFamily::Rocket, true); }
void PlayerInputSystemHandler::UnlockAllExceptRocket() { LockFamilyGroups(LockFamily::Rocket, false); }
void PlayerInputSystemHandler::LockAllExceptTurretSwitch() { LockFamilyGroups(LockFamily::TurretSwitch, true); }
void PlayerInputSystemHandler::UnlockAllExceptTurretSwitch() { LockFamilyGroups(LockFamily::TurretSwitch, false); }
void PlayerInputSystemHandler::LockAllExceptConstruction() { LockFamilyGroups(LockFamily::Construction, true); }
void PlayerInputSystemHandler::UnlockAllExceptConstruction() { LockFamilyGroups(LockFamily::Construction, false); }
void PlayerInputSystemHandler::LockAllExceptQuitFromSpider() { LockFamilyGroups(LockFamily::QuitFromSpider, true); }
void PlayerInputSystemHandler::UnlockAllExceptQuitFromSpider() { LockFamilyGroups(LockFamily::QuitFromSpider, false); }

// Switches detaching alone and leaves m_IsLocked as it is. The choice is not remembered: unlocking
// a family whose mask holds Detaching turns it on again.
void PlayerInputSystemHandler::DeatachLockToggle(bool isLocked)
{
    if (isLocked)
        DisableSpiderPlayerDetaching();
    else
        EnableSpiderPlayerDetaching();
}

// The developers' cheat menu: only this copy of the actions goes quiet; the navigation service keeps its own.
void PlayerInputSystemHandler::DisableForCheatMenu() { m_PlayerInput->Disable(); }
void PlayerInputSystemHandler::EnableAfterCheatMenu() { m_PlayerInput->Enable(); }

// Keeps only the address, so the clock must live at least as long as the dispatcher goes on
// ticking and receiving presses.
void PlayerInputSystemHandler::Inject(TimeEntity& time) { m_Time = &time; }

// Gives LockAllExcept its list of names. The handlers and Tick compare against the same texts
// written out as literals, so a name changed here must be changed there too, or its lock silently
// stops working.
void PlayerInputSystemHandler::FillInputNames()
{
    PlayerInput& in = *m_PlayerInput;
    m_InputNames = {
        {"ShopAbilities_RocketAbility", &in.ShopAbilities().RocketAbility()},
        {"ShopAbilities_DashDown", &in.ShopAbilities().DashDown()},
        {"ShopAbilities_DashUp", &in.ShopAbilities().DashUp()},
        {"ShopAbilities_DashGamepad", &in.ShopAbilities().DashGamepad()},
        {"ShopAbilities_ShockWave", &in.ShopAbilities().ShockWave()},
        {"ShopAbilities_Scanner", &in.ShopAbilities().Scanner()},
        {"ShopAbilities_TeslaCoil", &in.ShopAbilities().TeslaCoil()},
        {"Turret_Shoot", &in.Turret().Shoot()},
        {"Turret_SwitchNext", &in.Turret().SwitchNext()},
        {"Turret_SwitchPrev", &in.Turret().SwitchPrev()},
        {"RelicAbilities_HeroDash", &in.RelicAbilities().HeroDash()},
        {"Construction_Build", &in.Construction().Build()},
        {"Resources_Take", &in.Resources().Take()},
        {"Resources_Drop", &in.Resources().Drop()},
        {"Interaction_Interact", &in.Interaction().Interact()},
        {"Interaction_Quit", &in.Interaction().Quit()},
        {"Spider_Docking", &in.Spider().Docking()},
        {"Spider_ShopOpening", &in.Spider().ShopOpening()},
        {"Spider_PlayerAttaching", &in.Spider().PlayerAttaching()},
        {"Spider_PlayerDeattaching", &in.Spider().PlayerDeattaching()},
        {"Spider_MovingUp", &in.Spider().MovingUp()},
        {"Spider_MovingDown", &in.Spider().MovingDown()},
        {"Targeting_Primary", &in.Targeting().Primary()},
        {"Targeting_Alternative", &in.Targeting().Alternative()},
        {"Navigation_TabNext", &in.Navigation().TabNext()},
        {"Navigation_TabPrev", &in.Navigation().TabPrev()},
    };
}

// Shows the movement stored by the last Tick that got past the lock and pause gate; holding right
// alone at full value gives "(1.00, 0.00)". snprintf cuts the text to the buffer rather than
// writing past it.
std::string PlayerInputSystemHandler::ToString() const
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(m_Horizontal), static_cast<double>(m_Vertical));
    return text;
}

// --- gates -----------------------------------------------------------------------------------------------

bool PlayerInputSystemHandler::IsNameLocked(std::string_view name) const
{
    for (const std::string& locked : m_InputLocked)
        if (locked == name)
            return true;
    return false;
}

// A clock that was never injected counts as running: a press is better passed than a crash.
bool PlayerInputSystemHandler::IsPaused() const { return m_Time && m_Time->IsPaused(); }

// The looser gate, for presses that must still work while the tutorial holds the game paused. With
// no clock IsPaused is false, so the left side is already true and m_Time is not dereferenced. The
// address of this object is passed to the clock with the question.
bool PlayerInputSystemHandler::IsPlayingOrTutorPause() const
{
    return !IsPaused() || m_Time->IsTutorPause(static_cast<const void*>(this));
}

// Adds a name at most once, so locking twice still needs only one unlock. The text is not checked
// against the table; it matters only where a gate compares with exactly the same spelling.
void PlayerInputSystemHandler::LockByName(std::string_view inputName)
{
    if (!IsNameLocked(inputName))
        m_InputLocked.emplace_back(inputName);
}

void PlayerInputSystemHandler::UnlockByName(std::string_view inputName)
{
    // remove moves the names to keep to the front and erase cuts off the rest; a name that was not
    // locked leaves the list unchanged.
    m_InputLocked.erase(std::remove(m_InputLocked.begin(), m_InputLocked.end(), inputName), m_InputLocked.end());
}

// Works by name, so the handlers stay subscribed and each gated one drops its own press. Names
// locked earlier are not duplicated.
void PlayerInputSystemHandler::LockAllExcept(const std::vector<std::string>* keyNames)
{
    (void)keyNames; // the tutorial passes its list, but every name is locked all the same
    for (const auto& entry : m_InputNames)
        LockByName(entry.first);
    m_IsLocked = true;
}

// Clears every name lock, including those set one by one through LockByName, and lets Tick read
// movement again. It subscribes nothing, so groups removed by a family lock still need that
// family's unlock.
void PlayerInputSystemHandler::UnlockAll()
{
    m_InputLocked.clear();
    m_IsLocked = false;
}

// --- per frame -------------------------------------------------------------------------------------------

void PlayerInputSystemHandler::Tick()
{
    // Comes before the gate, so listeners go on receiving the aim while input is locked or the
    // game is paused.
    CheckAimInput();
    if (m_IsLocked || IsPaused())
        return;
    PlayerInput& in = *m_PlayerInput;
    const float up = in.Moving().Up().ReadValueFloat();
    const float down = in.Moving().Down().ReadValueFloat();
    const float left = in.Moving().Left().ReadValueFloat();
    const float right = in.Moving().Right().ReadValueFloat();
    // Raised before storing: a handler reading the properties sees the previous frame's values.
    m_OnInput.Raise({right - left, up - down});
    // Opposite directions cancel: left and right both at 1 give 0.
    m_Horizontal = right - left;
    m_Vertical = up - down;

    // Any positive reading counts as full, so an analog 0.3 becomes 1 and the result is exactly
    // -1, 0 or 1. With up and down both held it is 0; if Spider_MovingUp is then locked, it is -1.
    const float spiderUp = IsNameLocked("Spider_MovingUp") ? 0.0f : (in.Spider().MovingUp().ReadValueFloat() > 0.0f ? 1.0f : 0.0f);
    const float spiderDown = IsNameLocked("Spider_MovingDown") ? 0.0f : (in.Spider().MovingDown().ReadValueFloat() > 0.0f ? 1.0f : 0.0f);
    // Kept as a member because OnDashAbilityGamepad reads the dash direction from it between
    // frames.
    m_SpiderMoveValue = spiderUp - spiderDown;
    m_OnSpiderInput.Raise(m_SpiderMoveValue);

    if (MobilePlatform::IsMobile())
        CheckTouchInput();
}

// Both sources raise the same event, so a listener must know the mode to read the value: the mouse
// action in keyboard-and-mouse mode, the stick in every other mode, touch included.
void PlayerInputSystemHandler::CheckAimInput()
{
    PlayerInput& in = *m_PlayerInput;
    const engine::Vec2 aim = InputModeUtil::CurrentInputMode() == InputMode::KeyboardAndMouse ? in.Targeting().MouseAim().ReadValueVec2()
                                                                                              : in.Targeting().GamepadAim().ReadValueVec2();
    m_OnAimInput.Raise(aim);
}

// The stick releases only what it pushed itself: on a desktop the mouse and the triggers reach the same
// handlers, and a release every frame at rest would end their holds at once, so drilling by holding the
// button could not work.
void PlayerInputSystemHandler::CheckTouchInput()
{
    // Tick calls this after its gate, so the stick pushes and releases nothing while input is
    // locked or the game is paused.
    const engine::Vec2 aim = m_PlayerInput->Targeting().GamepadAim().ReadValueVec2();
    // A small dead zone: a stick at (0.005, 0) has length 0.005 and counts as at rest.
    const bool active = aim.Length() > 0.01f;
    const CallbackContext none{};
    if (active && m_Dig) {
        // If the mouse or a trigger already holds the primary, the stick pushes nothing and does
        // not become its owner, so letting go of the stick will not end that hold.
        if (!m_IsPrimaryPushed) {
            OnAimPush(none);
            // Copies the result instead of writing true, because OnAimPush can refuse; the stick
            // then owns only a push that really happened.
            m_IsStickPrimary = m_IsPrimaryPushed;
        }
    } else if (m_IsStickPrimary) {
        // Reached when the stick comes to rest or when m_Dig was switched off while it was held.
        // In the second case the primary is released here and the alternative is pushed just
        // below, in the same frame.
        m_IsStickPrimary = false;
        OnAimRelease(none);
    }
    if (active && !m_Dig) {
        if (!m_IsAlternativePushed) {
            OnAimAlternativePush(none);
            m_IsStickAlternative = m_IsAlternativePushed;
        }
    } else if (m_IsStickAlternative) {
        m_IsStickAlternative = false;
        OnAimAlternativeRelease(none);
    }
    // Shooting starts every frame the stick is held; the finish comes once, when its gate lets it through.
    if (active) {
        // Held for three frames, the stick raises the start three times, then one finish. If
        // shooting is locked by name when the stick is let go, m_IsStickShooting stays true and
        // the finish goes out on the first Tick that finds the gate open.
        if (IsShootOpen()) {
            m_OnShootStart.Raise();
            m_IsStickShooting = true;
        }
    } else if (m_IsStickShooting && IsShootOpen()) {
        m_IsStickShooting = false;
        m_OnShootFinish.Raise();
    }
}

// --- action handlers -------------------------------------------------------------------------------------

void PlayerInputSystemHandler::OnSpiderShopOpening(const CallbackContext&)
{
    if (!IsNameLocked("Spider_ShopOpening") && !IsPaused())
        m_OnShopOpening.Raise();
}

void PlayerInputSystemHandler::OnResourcesTake(const CallbackContext&)
{
    if (!IsNameLocked("Resources_Take") && !IsPaused())
        m_OnTake.Raise();
}

void PlayerInputSystemHandler::OnResourcesDrop(const CallbackContext&)
{
    if (!IsNameLocked("Resources_Drop") && !IsPaused())
        m_OnDrop.Raise();
}

// Interact, skip and quit are passed straight on, paused or not; a family lock stops those in its
// mask by removing their handlers.
void PlayerInputSystemHandler::OnInteractionInteract(const CallbackContext&) { m_OnInteract.Raise(); }
void PlayerInputSystemHandler::OnInteractionSkip(const CallbackContext&) { m_OnSkip.Raise(); }
void PlayerInputSystemHandler::OnInteractionQuit(const CallbackContext&) { m_OnQuitInteraction.Raise(); }

// Shared by the action handlers and the touch stick, so both obey the same name lock and pause.
bool PlayerInputSystemHandler::IsShootOpen() const { return !IsNameLocked("Turret_Shoot") && !IsPaused(); }

void PlayerInputSystemHandler::OnTurretShootStart(const CallbackContext&)
{
    if (IsShootOpen())
        m_OnShootStart.Raise();
}

void PlayerInputSystemHandler::OnTurretShootFinish(const CallbackContext&)
{
    if (IsShootOpen())
        m_OnShootFinish.Raise();
}

void PlayerInputSystemHandler::OnTurretSwitchNext(const CallbackContext&)
{
    // The sign gives the direction: 1 for the next turret, -1 for the previous one.
    if (!IsNameLocked("Turret_SwitchNext") && IsPlayingOrTutorPause())
        m_OnSwitchTurret.Raise(1);
}

void PlayerInputSystemHandler::OnTurretSwitchPrev(const CallbackContext&)
{
    if (!IsNameLocked("Turret_SwitchPrev") && IsPlayingOrTutorPause())
        m_OnSwitchTurret.Raise(-1);
}

void PlayerInputSystemHandler::OnTurretSwitchStart(const CallbackContext&)
{
    if (!IsNameLocked("Turret_SwitchTurretWindow") && IsPlayingOrTutorPause())
        m_OnSwitchTurretWindow.Raise(true);
}

void PlayerInputSystemHandler::OnTurretSwitchFinish(const CallbackContext&)
{
    // Has no pause gate, unlike the start: a window opened before a pause still gets its closing
    // false when the button is let go.
    if (!IsNameLocked("Turret_SwitchTurretWindow"))
        m_OnSwitchTurretWindow.Raise(false);
}

void PlayerInputSystemHandler::OnSpiderDocking(const CallbackContext&)
{
    if (!IsNameLocked("Spider_Docking") && !IsPaused())
        m_OnDocking.Raise();
}

void PlayerInputSystemHandler::OnSpiderUndocking(const CallbackContext&)
{
    // Tests the docking name, so one name lock covers both docking and undocking.
    if (!IsNameLocked("Spider_Docking") && !IsPaused())
        m_OnUndocking.Raise();
}

void PlayerInputSystemHandler::OnSpiderPlayerAttaching(const CallbackContext&)
{
    if (!IsNameLocked("Spider_PlayerAttaching") && !IsPaused())
        m_OnPlayerAttaching.Raise();
}

void PlayerInputSystemHandler::OnSpiderPlayerDeattaching(const CallbackContext&)
{
    if (!IsNameLocked("Spider_PlayerDeattaching") && !IsPaused())
        m_OnPlayerDeattaching.Raise();
}

void PlayerInputSystemHandler::OnRocketAbility(const CallbackContext&)
{
    // The number raised tells the listener which ability was asked for: 1 rocket, 2 dash up, 3
    // dash down, 4 shock wave, 5 scanner, 6 Tesla coil. The handlers below must keep these numbers
    // distinct.
    if (IsPlayingOrTutorPause())
        m_OnAbilityShot.Raise(1);
}

void PlayerInputSystemHandler::OnUpDashAbility(const CallbackContext&)
{
    if (!IsNameLocked("ShopAbilities_DashUp") && IsPlayingOrTutorPause())
        m_OnAbilityShot.Raise(2);
}

void PlayerInputSystemHandler::OnDashAbility(const CallbackContext&)
{
    if (!IsNameLocked("ShopAbilities_DashDown") && IsPlayingOrTutorPause())
        m_OnAbilityShot.Raise(3);
}

void PlayerInputSystemHandler::OnShockWaveAbility(const CallbackContext&)
{
    if (!IsNameLocked("ShopAbilities_ShockWave") && IsPlayingOrTutorPause())
        m_OnAbilityShot.Raise(4);
}

void PlayerInputSystemHandler::OnScannerAbility(const CallbackContext&)
{
    if (!IsNameLocked("ShopAbilities_Scanner") && IsPlayingOrTutorPause())
        m_OnAbilityShot.Raise(5);
}

void PlayerInputSystemHandler::TeslaCoilAbility(const CallbackContext&)
{
    if (!IsNameLocked("ShopAbilities_TeslaCoil") && IsPlayingOrTutorPause())
        m_OnAbilityShot.Raise(6);
}

// One button for both dashes, with the direction taken from the Spider's movement in the last Tick
// that read it: 1 raises ability 2 (up), -1 raises 3 (down), and 0 raises nothing. Its gate is the
// strict one, so a tutorial pause blocks it as well.
void PlayerInputSystemHandler::OnDashAbilityGamepad(const CallbackContext&)
{
    if (IsNameLocked("ShopAbilities_DashGamepad") || IsPaused() || std::abs(m_SpiderMoveValue) <= 0.1f)
        return;
    m_OnAbilityShot.Raise(m_SpiderMoveValue > 0.0f ? 2 : 3);
}

void PlayerInputSystemHandler::OnHeroDashRelic(const CallbackContext&)
{
    if (!IsNameLocked("RelicAbilities_HeroDash") && IsPlayingOrTutorPause())
        m_OnRelicInput.Raise(0);
}

void PlayerInputSystemHandler::OnAimPush(const CallbackContext&)
{
    // The pushed flag lets several devices share one hold: a trigger pressed while the mouse
    // button is down raises no second push.
    if (IsPaused() || m_IsPrimaryPushed)
        return;
    m_OnPrimaryPush.Raise();
    m_IsPrimaryPushed = true;
}

// Has no pause gate on purpose of the flag: if a release during a pause were dropped,
// m_IsPrimaryPushed would stay true and every later push would be ignored.
void PlayerInputSystemHandler::OnAimRelease(const CallbackContext&)
{
    m_OnPrimaryRelease.Raise();
    m_IsPrimaryPushed = false;
}

void PlayerInputSystemHandler::OnAimAlternativePush(const CallbackContext&)
{
    if (IsPaused() || m_IsAlternativePushed)
        return;
    m_OnAlternativePush.Raise();
    m_IsAlternativePushed = true;
}

// Passes during a pause as well, for the same reason as the primary release.
void PlayerInputSystemHandler::OnAimAlternativeRelease(const CallbackContext&)
{
    m_OnAlternativeRelease.Raise();
    m_IsAlternativePushed = false;
}

// Serves the Build action, the gamepad build and the touch button, all under one lock name, and is
// not stopped by a pause.
void PlayerInputSystemHandler::OnBuildInput(const CallbackContext&)
{
    if (!IsNameLocked("Construction_Build"))
        m_OnBuild.Raise();
}

void PlayerInputSystemHandler::OnBuildCloseInput(const CallbackContext&)
{
    if (!IsNameLocked("Construction_Build"))
        m_OnBuildClose.Raise();
}

void PlayerInputSystemHandler::OnNextTab(const CallbackContext&) { m_OnTabNext.Raise(); }
void PlayerInputSystemHandler::OnPrevTab(const CallbackContext&) { m_OnTabPrev.Raise(); }

// Ignores the mode it is given and asks InputModeUtil again, so the test is the same as in the
// constructor.
void PlayerInputSystemHandler::OnInputModeChanged(InputMode)
{
    PortingLogs::LogDebug_Input("[PORTING] Rebinding 'PlayerInputSystemHandler'.");
    RebindKeysForSwitch::RebindIfNecessary(*m_PlayerInput, InputModeUtil::CurrentInputMode() == InputMode::SwitchController);
}

// --- switches --------------------------------------------------------------------------------------------

void PlayerInputSystemHandler::EnableShopOpening()
{
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Spider().ShopOpening().Started, &Self::OnSpiderShopOpening);
    ShopOpeningButton::Active = true;
}

// Must name the same event and handler as the enabling side, otherwise the handler would stay
// subscribed while the button's flag says off. The same holds for each pair below.
void PlayerInputSystemHandler::DisableShopOpening()
{
    m_PlayerInput->Spider().ShopOpening().Started.Remove(this, &Self::OnSpiderShopOpening);
    ShopOpeningButton::Active = false;
}

// Needs both edges: the press raises true and the release raises false, so the two subscriptions
// go on and off together.
void PlayerInputSystemHandler::EnableSwitchTurretWindow()
{
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Turret().SwitchTurretWindow().Started, &Self::OnTurretSwitchStart);
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Turret().SwitchTurretWindow().Canceled, &Self::OnTurretSwitchFinish);
    WeaponSwitchButton::Active = true;
}

void PlayerInputSystemHandler::DisableSwitchTurretWindow()
{
    m_PlayerInput->Turret().SwitchTurretWindow().Started.Remove(this, &Self::OnTurretSwitchStart);
    m_PlayerInput->Turret().SwitchTurretWindow().Canceled.Remove(this, &Self::OnTurretSwitchFinish);
    WeaponSwitchButton::Active = false;
}

void PlayerInputSystemHandler::EnableSpiderDocking()
{
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Spider().Docking().Started, &Self::OnSpiderDocking);
    DockingButton::Active = true;
}

void PlayerInputSystemHandler::DisableSpiderDocking()
{
    m_PlayerInput->Spider().Docking().Started.Remove(this, &Self::OnSpiderDocking);
    DockingButton::Active = false;
}

void PlayerInputSystemHandler::EnableSpiderUndocking()
{
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Spider().Undocking().Started, &Self::OnSpiderUndocking);
    UndockingButton::Active = true;
}

void PlayerInputSystemHandler::DisableSpiderUndocking()
{
    m_PlayerInput->Spider().Undocking().Started.Remove(this, &Self::OnSpiderUndocking);
    UndockingButton::Active = false;
}

// Attaching and detaching both listen on the attach action: the detach action shares its keys and serves
// only as the lock name's action.
void PlayerInputSystemHandler::EnableSpiderPlayerAttaching()
{
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Spider().PlayerAttaching().Started, &Self::OnSpiderPlayerAttaching);
    AttachPlayerToSpiderButton::Active = true;
}

void PlayerInputSystemHandler::DisableSpiderPlayerAttaching()
{
    m_PlayerInput->Spider().PlayerAttaching().Started.Remove(this, &Self::OnSpiderPlayerAttaching);
    AttachPlayerToSpiderButton::Active = false;
}

void PlayerInputSystemHandler::EnableSpiderPlayerDetaching()
{
    // With attaching also on, one press runs both handlers, each behind its own lock name.
    // Removing this handler leaves the attaching one on the action untouched.
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Spider().PlayerAttaching().Started, &Self::OnSpiderPlayerDeattaching);
    DetachPlayerFromSpiderButton::Active = true;
}

void PlayerInputSystemHandler::DisableSpiderPlayerDetaching()
{
    m_PlayerInput->Spider().PlayerAttaching().Started.Remove(this, &Self::OnSpiderPlayerDeattaching);
    DetachPlayerFromSpiderButton::Active = false;
}

void PlayerInputSystemHandler::EnableHeroDash()
{
    // Listens to Performed, where the other button presses here use Started, so the removal has to
    // name Performed too.
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->RelicAbilities().HeroDash().Performed, &Self::OnHeroDashRelic);
    HeroDashButton::Active = true;
}

void PlayerInputSystemHandler::DisableHeroDash()
{
    m_PlayerInput->RelicAbilities().HeroDash().Performed.Remove(this, &Self::OnHeroDashRelic);
    HeroDashButton::Active = false;
}

// The gamepad works as a hold, with Started asking to build and Canceled asking to close; the
// Build action subscribes to its press only.
void PlayerInputSystemHandler::EnableShowConstructionWindow(bool buildOnly)
{
    HandlerSubscriber<Self>{this, true}(m_PlayerInput->Construction().Build().Started, &Self::OnBuildInput);
    if (!buildOnly) {
        HandlerSubscriber<Self>{this, true}(m_PlayerInput->Construction().BuildGamepad().Started, &Self::OnBuildInput);
        HandlerSubscriber<Self>{this, true}(m_PlayerInput->Construction().BuildGamepad().Canceled, &Self::OnBuildCloseInput);
    }
    OpenConstructionWindowButton::Active = true;
}

// Pass the same buildOnly as the matching enable: after an enable with false, a disable with true
// leaves the gamepad pair subscribed, which the Build group relies on.
void PlayerInputSystemHandler::DisableShowConstructionWindow(bool buildOnly)
{
    m_PlayerInput->Construction().Build().Started.Remove(this, &Self::OnBuildInput);
    if (!buildOnly) {
        m_PlayerInput->Construction().BuildGamepad().Started.Remove(this, &Self::OnBuildInput);
        m_PlayerInput->Construction().BuildGamepad().Canceled.Remove(this, &Self::OnBuildCloseInput);
    }
    OpenConstructionWindowButton::Active = false;
}

// --- touch entry points ----------------------------------------------------------------------------------

void PlayerInputSystemHandler::ConnectOrDisconnectFromSpider()
{
    if (!MobilePlatform::IsMobile())
        return;
    // The dispatcher does not track whether the player is attached, so it raises both requests,
    // attach first, and leaves the choice to the listeners.
    OnSpiderPlayerAttaching(CallbackContext{});
    OnSpiderPlayerDeattaching(CallbackContext{});
}

void PlayerInputSystemHandler::DockOrUndockFromWall()
{
    if (!MobilePlatform::IsMobile())
        return;
    // Docking is asked for before undocking, and both pass or fail together because they test the
    // same name and the same pause.
    OnSpiderDocking(CallbackContext{});
    OnSpiderUndocking(CallbackContext{});
}

void PlayerInputSystemHandler::OpenShop()
{
    if (MobilePlatform::IsMobile())
        OnSpiderShopOpening(CallbackContext{});
}

void PlayerInputSystemHandler::OpenConstructionWindow()
{
    if (MobilePlatform::IsMobile())
        OnBuildInput(CallbackContext{});
}

void PlayerInputSystemHandler::TriggerHeroDash()
{
    if (MobilePlatform::IsMobile())
        OnHeroDashRelic(CallbackContext{});
}

void PlayerInputSystemHandler::SwitchBetweenDiggingAndVacuuming()
{
    // Takes effect in the next CheckTouchInput: true maps the stick to the primary action, false
    // to the alternative. A stick held across the switch releases one and pushes the other without
    // returning to rest.
    if (MobilePlatform::IsMobile())
        m_Dig = !m_Dig;
}

} // namespace durnhold
