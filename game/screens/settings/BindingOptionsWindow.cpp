/*
 * Builds the rows of the key-binding window and keeps watch over clashes between their staged
 * bindings. OnStarted creates the rows and hands them their actions, the mirrored actions and two
 * callbacks. Through these a row reaches CheckInputExcept, which marks clashing rows and decides
 * whether accept can be pressed, and StartRebinding, which puts the content back where it was.
 * Accept and reset are only passed on to the rows. Rows are held by references that can go empty,
 * so the loops test each one before use.
 */
#include "game/screens/settings/BindingOptionsWindow.h"

#include <algorithm>

#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/input/IInputActionCollection.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/screens/settings/BindingOption.h"

namespace durnhold {

// The injected handler wins over GameplayActions. The result is null when neither is set, so
// callers must test it.
engine::input::IInputActionCollection* BindingOptionsWindow::Gameplay() const
{
    if (PlayerInput)
        return &PlayerInput->InternalInput();
    return GameplayActions;
}

std::vector<engine::input::IInputActionCollection*> BindingOptionsWindow::Mirrors() const
{
    // A copy, so that adding the navigation set does not grow MirrorActions with every call.
    std::vector<engine::input::IInputActionCollection*> result = MirrorActions;
    if (Navigation)
        result.push_back(&Navigation->Input());
    return result;
}

void BindingOptionsWindow::OnCreated()
{
    // Kept from creation to destruction, so mode changes are handled while the window is disabled
    // too.
    m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode mode) { OnInputModeChanged(mode); });
}

void BindingOptionsWindow::OnStarted()
{
    if (auto* reset = ResetButton.Get(Owner()))
        m_Reset = reset->OnClick.AddScoped([this] { OnResetButtonClick(); });
    if (auto* accept = AcceptButton.Get(Owner()))
        m_Accept = accept->OnClick.AddScoped([this] { OnAcceptButtonClick(); });
    m_Options.clear();
    engine::SceneObject* content = Content.Get(Owner());
    if (!content)
        Log::e("BindingOptionsWindow on \"" + Owner().Name() + "\": field 'Content': no object at \"" + Content.Path + "\"");
    if (!OptionPrefab)
        Log::e("BindingOptionsWindow on \"" + Owner().Name() + "\": field 'OptionPrefab': missing, the window shows no rows");
    engine::input::IInputActionCollection* gameplay = Gameplay();
    if (!gameplay)
        Log::w("BindingOptionsWindow on \"" + Owner().Name() + "\": no gameplay actions were given; the rows stay hidden");
    const std::vector<engine::input::IInputActionCollection*> mirrors = Mirrors();
    InjectedCreatingPrefabsFactory plain;
    InjectedCreatingPrefabsFactory& factory = Factory ? *Factory : plain;
    for (const InputReference& entry : Inputs) {
        // Without content or prefab every entry gives null here and is skipped; the error was
        // logged before the loop.
        BindingOption* row = content && OptionPrefab ? factory.Instantiate<BindingOption>(*OptionPrefab, content) : nullptr;
        if (!row)
            continue;
        std::vector<engine::input::InputAction*> actions;
        std::vector<std::vector<engine::input::InputAction*>> copies;
        for (const std::string& name : entry.Reference) {
            engine::input::InputAction* action = gameplay ? gameplay->FindAction(name) : nullptr;
            // An unknown name is left out of both lists, which keeps copies[k] paired with
            // actions[k]: three names with the second unknown give two entries in each.
            if (!action)
                continue;
            actions.push_back(action);
            // The same action of the same map in the other sets: menus must hear a rebound key too.
            std::vector<engine::input::InputAction*> same;
            for (engine::input::IInputActionCollection* set : mirrors)
                for (engine::input::InputAction* other : set->Actions())
                    if (other != action && other->Name() == action->Name() && other->Map() && action->Map()
                        && other->Map()->Name() == action->Map()->Name())
                        same.push_back(other);
            // Pushed even when empty, or the actions after this one would be paired with the wrong
            // copies.
            copies.push_back(std::move(same));
        }
        // Joins the entry's own exclusions with the window-wide ones, without duplicates and
        // without changing the entry. With the default lists both window-wide paths are already
        // among the entry's four, so four remain.
        std::vector<std::string> excluding = entry.ExcludingControls;
        for (const std::string& path : AllExcludingControls)
            if (std::find(excluding.begin(), excluding.end(), path) == excluding.end())
                excluding.push_back(path);
        row->Init(entry.Term, std::move(actions), std::move(copies), std::move(excluding), entry.ExceptedControlTypes, DeniedControls,
                  entry.AcceptedBindingIndexes, [this](const std::string& path, engine::input::InputAction* action) { CheckInputExcept(path, action); },
                  [this](BindingOption& option) { StartRebinding(option); });
        m_Options.emplace_back(row);
    }
    m_Conflicts.reserve(m_Options.size());
    m_Built = true;
    // Applies the mode the window starts in, without waiting for the next change signal.
    OnInputModeChanged(InputModeUtil::CurrentInputMode());
}

void BindingOptionsWindow::OnDestroyed()
{
    m_Reset.Disconnect();
    m_Accept.Disconnect();
    m_ModeChanged.Disconnect();
}

// Accept starts locked each time the window is enabled and opens only when CheckInputExcept finds
// no clash. Before OnStarted has built the rows the loop has nothing to clear.
void BindingOptionsWindow::OnEnabled()
{
    if (auto* accept = AcceptButton.Get(Owner()))
        accept->SetInteractable(false);
    for (const auto& option : m_Options)
        if (BindingOption* row = option.Get())
            row->Clear();
}

void BindingOptionsWindow::OnDisabled()
{
    for (const auto& option : m_Options)
        if (BindingOption* row = option.Get()) {
            // Ends a rebinding still under way, so that none goes on listening behind a disabled
            // window.
            row->Cancel();
            row->NotifyDenied(false);
        }
}

void BindingOptionsWindow::OnUpdate()
{
    for (const auto& option : m_Options)
        if (BindingOption* row = option.Get())
            row->Tick();
    FixContentPosition();
}

// At most one plate exists: the reference is tested before creating one and nulled after
// destroying it. Without content or a plate prefab nothing is shown.
void BindingOptionsWindow::OnInputModeChanged(InputMode mode)
{
    if (mode != InputMode::KeyboardAndMouse && !m_TextPlate) {
        engine::SceneObject* content = Content.Get(Owner());
        if (!content || !TextPlatePrefab)
            return;
        InjectedCreatingPrefabsFactory plain;
        InjectedCreatingPrefabsFactory& factory = Factory ? *Factory : plain;
        m_TextPlate = factory.Instantiate(*TextPlatePrefab, {0.0f, 0.0f}, 0.0f, content);
    } else if (engine::SceneObject* plate = m_TextPlate.Get()) {
        plate->OwnerScene().Destroy(*plate);
        m_TextPlate = nullptr;
    }
}

// Compares every pair of participating rows, whichever row reported the change, because a new key
// can both cause a clash and end an older one. For rows on paths P, P and Q, the first two land in
// m_Conflicts once each, the third is cleared, and accept is locked.
void BindingOptionsWindow::CheckInputExcept(const std::string&, engine::input::InputAction*)
{
    m_Conflicts.clear();
    bool conflict = false;
    for (const auto& a : m_Options) {
        BindingOption* i = a.Get();
        if (!i || !i->IsContainsCurrentBindingIndex())
            continue;
        for (const auto& b : m_Options) {
            BindingOption* j = b.Get();
            if (!j || j == i || !j->IsContainsCurrentBindingIndex())
                continue;
            i->NotifyDenied(false);
            if (j->GetPathCurrentAction() == i->GetPathCurrentAction()) {
                for (BindingOption* row : {j, i})
                    if (std::find(m_Conflicts.begin(), m_Conflicts.end(), row) == m_Conflicts.end())
                        m_Conflicts.push_back(row);
                conflict = true;
            }
        }
    }
    // Marked only after the loops, since each pairing above clears the mark of row i and would
    // wipe one set earlier.
    for (BindingOption* row : m_Conflicts)
        row->NotifyDenied(true);
    if (auto* accept = AcceptButton.Get(Owner()))
        accept->SetInteractable(!conflict);
}

// Tests for no clash itself; it relies on the button having been locked by OnEnabled or
// CheckInputExcept.
void BindingOptionsWindow::OnAcceptButtonClick()
{
    for (const auto& option : m_Options)
        if (BindingOption* row = option.Get())
            row->Save();
}

void BindingOptionsWindow::OnResetButtonClick()
{
    for (const auto& option : m_Options)
        if (BindingOption* row = option.Get())
            row->Reset();
}

void BindingOptionsWindow::StartRebinding(BindingOption&) { KeepContentPosition().Forget(); }

engine::async::Task<void> BindingOptionsWindow::KeepContentPosition()
{
    engine::SceneObject* content = Content.Get(Owner());
    auto* rect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect)
        co_return;
    const engine::Vec2 kept = rect->AnchoredPosition;
    // The rect can be destroyed while the coroutine is suspended, so it is looked up again through
    // a reference instead of using the raw pointer.
    const engine::Ref<engine::ui::RectTransform> held(rect);
    co_await engine::async::Yield{};
    if (engine::ui::RectTransform* r = held.Get())
        r->AnchoredPosition = kept;
}

} // namespace durnhold
