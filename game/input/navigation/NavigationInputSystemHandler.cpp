/*
 * Hooks the actions of its own PlayerInput to private handlers and turns them into the events that
 * menus and dialogs listen to. Construction enables the actions, subscribes the handlers, checks
 * the bindings against the current mode and then listens for mode changes; destruction takes both
 * kinds of subscription back. At run time a callback goes through InputModeUtil::MatchInputMode,
 * and the handler raises its event only if that returns true. A shift made inside that gate is
 * announced back to this class, which then has the bindings checked again.
 */
#include "game/input/navigation/NavigationInputSystemHandler.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputCallbackContext.h"
#include "game/input/actions/HandlerSubscriber.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/porting/input/PortingLogs.h"
#include "game/porting/input/RebindKeysForSwitch.h"

namespace durnhold {

using Self = NavigationInputSystemHandler;

// The mode event tells only of changes, so a handler built while SwitchController is already
// current has to check the bindings once by itself.
NavigationInputSystemHandler::NavigationInputSystemHandler() : m_PlayerInput(std::make_unique<PlayerInput>())
{
    m_PlayerInput->Enable();
    Subscribe(true);
    RebindKeysForSwitch::RebindIfNecessary(*m_PlayerInput, InputModeUtil::CurrentInputMode() == InputMode::SwitchController);
    InputModeUtil::OnInputModeChanged().Add(this, &Self::OnInputModeChanged);
}

// The mode event is static and outlives this object, so its listener must go, or a later switch
// would call a destroyed handler. m_PlayerInput is a member and still exists while this body runs,
// which Subscribe(false) relies on.
NavigationInputSystemHandler::~NavigationInputSystemHandler()
{
    Subscribe(false);
    InputModeUtil::OnInputModeChanged().Remove(this, &Self::OnInputModeChanged);
}

// One table serves both directions: the constructor passes true and the destructor false, so a row
// added here is also taken back.
void NavigationInputSystemHandler::Subscribe(bool add)
{
    PlayerInput& in = *m_PlayerInput;
    const HandlerSubscriber<Self> on{this, add};
    auto nav = in.Navigation();
    on(nav.TabNext().Started, &Self::NextTab);
    on(nav.TabPrev().Started, &Self::PrevTab);
    // Select and SelectAlternative listen to all three phases; the other rows react to Started
    // alone.
    on(nav.Select().Started, &Self::Select);
    on(nav.Select().Performed, &Self::Select);
    on(nav.Select().Canceled, &Self::Select);
    on(nav.AlternativeSelect().Started, &Self::SelectAlternative);
    on(nav.AlternativeSelect().Performed, &Self::SelectAlternative);
    on(nav.AlternativeSelect().Canceled, &Self::SelectAlternative);
    on(nav.SelectDPad().Started, &Self::SelectDPad);
    on(nav.ConfirmChoice().Started, &Self::Confirm);
    on(nav.ConfirmChoiceAlternative().Started, &Self::AlternativeConfirm);
    on(nav.Confirm2ndAction().Started, &Self::Confirm2ndAction);
    on(nav.Confirm3rdAction().Started, &Self::Confirm3ndAction);
    on(nav.Cancel().Started, &Self::Cancel);
    on(nav.Start().Started, &Self::Start);
    // Without these four rows an aim or a plain key press would not shift the mode through this
    // class until a navigation or interaction action followed.
    on(nav.KeyboardAndMousAnyKey().Started, &Self::ChackInputChange);
    on(in.Targeting().GamepadAim().Started, &Self::ChackInputChange);
    on(in.Targeting().Primary().Started, &Self::ChackInputChange);
    on(in.Targeting().Alternative().Started, &Self::ChackInputChange);
    on(in.Interaction().Interact().Started, &Self::Interact);
    on(in.Interaction().Quit().Started, &Self::Quit);
    on(in.Interaction().SkipDialog().Started, &Self::SkipDialog);
}

// Only the actions are switched off; the subscriptions stay, so enabling needs no second
// Subscribe.
void NavigationInputSystemHandler::DisableForCheatMenu() { m_PlayerInput->Disable(); }
void NavigationInputSystemHandler::EnableAfterCheatMenu() { m_PlayerInput->Enable(); }

// The pattern of the handlers below. With the mode at KeyboardAndMouse on a desktop, the first tab
// press on a pad only shifts the mode and changes no tab; the second press matches and raises the
// event.
void NavigationInputSystemHandler::NextTab(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnTabNext.Raise();
}

void NavigationInputSystemHandler::PrevTab(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnTabPrev.Raise();
}

// Each phase passes the gate on its own. If Started shifts the mode and is dropped, Performed and
// Canceled of the same press may still get through, so a listener must not count on having seen
// Started first.
void NavigationInputSystemHandler::Select(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnSelect.Raise(context);
}

void NavigationInputSystemHandler::SelectAlternative(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnSelectAlternative.Raise(context);
}

void NavigationInputSystemHandler::SelectDPad(const CallbackContext& context)
{
    // Listeners get the direction itself, not the context; it is read from the action, or from the
    // context when that carries no action.
    if (InputModeUtil::MatchInputMode(context))
        m_OnSelectDPad.Raise(context.action ? context.action->ReadValueVec2() : context.ReadValueVec2());
}

void NavigationInputSystemHandler::Confirm(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnConfirm.Raise();
}

void NavigationInputSystemHandler::AlternativeConfirm(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnAlternativeConfirm.Raise();
}

void NavigationInputSystemHandler::Confirm2ndAction(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnConfirm2ndAction.Raise();
}

void NavigationInputSystemHandler::Confirm3ndAction(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnConfirm3ndAction.Raise();
}

void NavigationInputSystemHandler::Cancel(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnCancel.Raise();
}

void NavigationInputSystemHandler::Start(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnStart.Raise();
}

// Lets the aim and any-key actions switch the mode; they raise nothing here.
void NavigationInputSystemHandler::ChackInputChange(const CallbackContext& context) { InputModeUtil::MatchInputMode(context); }

void NavigationInputSystemHandler::Interact(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnInteract.Raise();
}

void NavigationInputSystemHandler::Quit(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnQuitInteraction.Raise();
}

void NavigationInputSystemHandler::SkipDialog(const CallbackContext& context)
{
    if (InputModeUtil::MatchInputMode(context))
        m_OnSkip.Raise();
}

// The argument can be ignored because the new mode is stored before the change is announced. The
// call is made on every change, so moving to SwitchController passes true and moving away from it
// passes false.
void NavigationInputSystemHandler::OnInputModeChanged(InputMode)
{
    PortingLogs::LogDebug_Input("[PORTING] Rebinding 'NavigationInputSystemHandler'.");
    RebindKeysForSwitch::RebindIfNecessary(*m_PlayerInput, InputModeUtil::CurrentInputMode() == InputMode::SwitchController);
}

} // namespace durnhold
