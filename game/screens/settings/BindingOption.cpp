/*
 * Drives one key-binding row through listening, staging and saving. StartListening switches the
 * actions off and starts an operation; completion goes to SaveBinding, which stages an accepted
 * path in m_NewInputPath and puts the old override back, while a cancel goes to Set, which copies
 * the first action's current path to the others. Save then writes the staged path, or
 * m_LastInputPath without one, to actions, mirrors and preferences. Init has to come first, since
 * it fills the lists the other methods index. Ended operations wait in m_Retired until Tick frees
 * them.
 */
#include "game/screens/settings/BindingOption.h"

#include <algorithm>

#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputRebindingOperation.h"
#include "engine/render/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

BindingOption::BindingOption() = default;
BindingOption::~BindingOption() = default;

// An action named "Jump" is stored under "Jump0".
std::string BindingOption::PrefsKey(const InputAction& action) { return action.Name() + std::to_string(BindingIndex); }

void BindingOption::OnCreated()
{
    if (auto* button = ChangeBindButton.Get(Owner()))
        m_Click = button->OnClick.AddScoped([this] { StartListening(); });
}

void BindingOption::OnDestroyed()
{
    m_Click.Disconnect();
    m_ModeChanged.Disconnect();
    // A listening cut short by the row going (its scene unloading) still gives the actions and the cursor back.
    Dispose();
    // Dispose has just moved any running operation here; no further Tick will come to free it, so
    // it is dropped now.
    m_Retired.reset();
    for (size_t i = 0; i < m_Actions.size(); ++i)
        EnableAll(i);
    if (m_CursorHidden)
        ShowCursor();
}

void BindingOption::Init(const std::string& term, std::vector<InputAction*> action, std::vector<std::vector<InputAction*>> mirrors,
                         std::vector<std::string> excludingControls, std::vector<std::string> exceptedControls,
                         std::vector<std::string> deniedControls, std::vector<int> inputAcceptedBindingIndexes,
                         CheckCallback checkInputExpect, StartCallback startRebinding)
{
    Owner().SetActive(true);
    if (auto* title = TitleLocalized.Get(Owner()))
        title->SetId(term);
    m_Actions = std::move(action);
    m_Actions.erase(std::remove(m_Actions.begin(), m_Actions.end(), nullptr), m_Actions.end());
    m_Mirrors = std::move(mirrors);
    // Gives each action a mirror list, empty where the caller passed none, because OverrideAll,
    // EnableAll and DisableAll index m_Mirrors by action without a range check.
    m_Mirrors.resize(m_Actions.size());
    m_ExcludingControls = std::move(excludingControls);
    m_ExceptedControls = std::move(exceptedControls);
    m_DeniedControls = std::move(deniedControls);
    m_InputBindingIndexes = std::move(inputAcceptedBindingIndexes);
    m_CheckInputExcept = std::move(checkInputExpect);
    m_StartRebinding = std::move(startRebinding);
    // InitAgain runs Init on each input mode change, so the subscription is made once only;
    // otherwise every change would add another handler.
    if (!m_Initialised) {
        m_Initialised = true;
        m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode) { InitAgain(); });
    }
    const bool acceptsZero = std::find(m_InputBindingIndexes.begin(), m_InputBindingIndexes.end(), 0) != m_InputBindingIndexes.end();
    // The row hides itself when its first action has no binding at BindingIndex or when the
    // accepted indexes lack 0. The subscription above stays, so a later mode change can show it
    // again.
    if (!IsContainsCurrentBindingIndex() || !acceptsZero) {
        Owner().SetActive(false);
        return;
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    for (size_t i = 0; i < m_Actions.size(); ++i) {
        InputAction& a = *m_Actions[i];
        if (a.Bindings().size() <= BindingIndex)
            continue;
        const std::string key = PrefsKey(a);
        // Without a stored path the one in force is applied again, which brings the mirrors in
        // line with their action.
        OverrideAll(i, prefs.HasKey(key) ? prefs.GetString(key) : a.Bindings()[BindingIndex].EffectivePath());
    }
    m_LastInputPath = GetPathCurrentAction();
    // Staged and last path start out equal, so a Save without any rebinding writes back the path
    // in force.
    m_NewInputPath = m_LastInputPath;
    SetDisplayString();
}

void BindingOption::InitAgain()
{
    if (m_Actions.empty())
        return;
    const std::string term = TitleLocalized.Get(Owner()) ? TitleLocalized.Get(Owner())->Id : std::string();
    // The lists and callbacks are passed by value, so Init moves from copies and not from the
    // members it is assigning. The term is a local copy for the same reason: Init hands it to the
    // title it was read from.
    Init(term, m_Actions, m_Mirrors, m_ExcludingControls, m_ExceptedControls, m_DeniedControls, m_InputBindingIndexes,
         m_CheckInputExcept, m_StartRebinding);
}

bool BindingOption::IsContainsCurrentBindingIndex() const { return !m_Actions.empty() && m_Actions.front()->Bindings().size() > BindingIndex; }

bool BindingOption::ContainsInput(const InputAction* action) const
{
    return std::find(m_Actions.begin(), m_Actions.end(), action) != m_Actions.end();
}

bool BindingOption::IsListening() const { return m_RebindOperation && m_RebindOperation->Started(); }

std::string BindingOption::GetPath(const InputAction& action)
{
    std::string layout, control;
    action.GetBindingDisplayString(BindingIndex, layout, control);
    // Layout "Keyboard" with control "space" gives "<Keyboard>/space"; a binding without a layout
    // gives an empty path.
    if (layout.empty())
        return {};
    return "<" + layout + ">/" + control;
}

std::string BindingOption::GetPathCurrentAction() const
{
    // A staged path wins over the action's own, which still holds the old binding until Save.
    if (m_NewInputPath)
        return *m_NewInputPath;
    return m_Actions.empty() ? std::string() : GetPath(*m_Actions.front());
}

void BindingOption::SetDisplayString()
{
    auto* label = BindTitle.Get(Owner());
    if (label && !m_Actions.empty())
        label->SetText(m_Actions.front()->GetBindingDisplayString(BindingIndex));
}

void BindingOption::OverrideAll(size_t index, const std::string& path)
{
    if (index >= m_Actions.size())
        return;
    m_Actions[index]->ApplyBindingOverride(BindingIndex, path);
    // Mirrors may have fewer bindings than the action they follow; those without this index are
    // left alone.
    for (InputAction* mirror : m_Mirrors[index])
        if (mirror && mirror->Bindings().size() > BindingIndex)
            mirror->ApplyBindingOverride(BindingIndex, path);
}

void BindingOption::EnableAll(size_t index)
{
    if (index >= m_Actions.size())
        return;
    m_Actions[index]->Enable();
    for (InputAction* mirror : m_Mirrors[index])
        if (mirror)
            mirror->Enable();
}

void BindingOption::DisableAll()
{
    for (size_t i = 0; i < m_Actions.size(); ++i) {
        m_Actions[i]->Disable();
        for (InputAction* mirror : m_Mirrors[i])
            if (mirror)
                mirror->Disable();
    }
}

void BindingOption::ShowCursor()
{
    m_CursorHidden = false;
    engine::Screen::SetCursorVisible(true);
    engine::Screen::SetCursorLocked(false);
    engine::ui::Cursor::SetVisible(true);
}

void BindingOption::StartListening()
{
    if (m_Actions.empty() || IsListening())
        return;
    if (auto* button = ChangeBindButton.Get(Owner()))
        button->SetInteractable(false);
    // Read before the operation can change the binding: SaveBinding puts this path back on refusal
    // and also while a new one is staged.
    m_LastInputPath = GetPath(*m_Actions.front());
    // The actions stay off while listening, so the key being chosen doesn't trigger them as well.
    DisableAll();
    Dispose();
    m_RebindOperation = std::make_unique<engine::input::InputRebindingOperation>();
    engine::input::InputRebindingOperation& op = *m_RebindOperation;
    op.WithTargetBinding(*m_Actions.front(), BindingIndex);
    for (const std::string& path : m_ExcludingControls)
        op.WithControlsExcluding(path);
    // Despite the member's name, these are the control types the operation expects, not ones it
    // leaves out.
    for (const std::string& type : m_ExceptedControls)
        op.WithExpectedControlType(type);
    for (const std::string& path : CancelingThroughs)
        op.WithCancelingThrough(path);
    op.OnCancel([this](engine::input::InputRebindingOperation&) {
        // Runs before Dispose and turns the actions on again, one per yield.
        Set().Forget();
        Dispose();
        Reactivate().Forget();
    });
    op.OnComplete([this](engine::input::InputRebindingOperation&) {
        SaveBinding();
        Reactivate().Forget();
    });
    op.Start();
    if (auto* label = BindTitle.Get(Owner()))
        label->SetText(AwaitingKeyTitle);
    if (m_StartRebinding)
        m_StartRebinding(*this);
    m_CursorHidden = true;
    engine::Screen::SetCursorVisible(false);
    engine::Screen::SetCursorLocked(true);
    engine::ui::Cursor::SetVisible(false);
}

engine::async::Task<void> BindingOption::Reactivate()
{
    // The button stays off for this moment so that the press which ended the listening doesn't
    // start another one.
    co_await engine::async::Delay(ReactivateDelay);
    if (auto* button = ChangeBindButton.Get(Owner()))
        button->SetInteractable(true);
    ShowCursor();
}

void BindingOption::SaveBinding()
{
    InputAction& first = *m_Actions.front();
    const std::string path = GetPath(first);
    const bool denied = std::find(m_DeniedControls.begin(), m_DeniedControls.end(), path) != m_DeniedControls.end();
    // Only keyboard and mouse paths are accepted. A path such as "<Gamepad>/buttonSouth", or one
    // on the denied list, is replaced by the previous path, and Set spreads that and enables the
    // actions again.
    if (denied || (path.find("<Keyboard>") == std::string::npos && path.find("<Mouse>") == std::string::npos)) {
        first.ApplyBindingOverride(BindingIndex, m_LastInputPath);
        Set().Forget();
        Dispose();
        return;
    }
    for (size_t i = 0; i < m_Actions.size(); ++i)
        EnableAll(i);
    // The title is read from the action, so it has to be written while the new override is still
    // on; two lines below the old path returns, and the row shows the new key while the action
    // keeps the old one.
    SetDisplayString();
    m_NewInputPath = path;
    first.ApplyBindingOverride(BindingIndex, m_LastInputPath);
    // Called once the new path is staged, so a callback that asks this row for
    // GetPathCurrentAction already gets the new one.
    if (m_CheckInputExcept)
        m_CheckInputExcept(*m_NewInputPath, &first);
    Dispose();
}

engine::async::Task<void> BindingOption::Set()
{
    if (m_Actions.empty())
        co_return;
    // Read once up front, so all actions get the same path even if the first one changes during
    // the yields.
    const std::string data = GetPath(*m_Actions.front());
    for (size_t i = 0; i < m_Actions.size(); ++i) {
        OverrideAll(i, data);
        EnableAll(i);
        co_await engine::async::Yield{};
    }
    // The staged path goes only after the last action: with three actions, that is three yields
    // after the call.
    m_NewInputPath.reset();
    SetDisplayString();
}

void BindingOption::Save()
{
    const std::string path = m_NewInputPath ? *m_NewInputPath : m_LastInputPath;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    for (size_t i = 0; i < m_Actions.size(); ++i) {
        InputAction& a = *m_Actions[i];
        if (a.Bindings().size() <= BindingIndex)
            continue;
        OverrideAll(i, path);
        // A path equal to the binding's own needs no entry; deleting the key also clears an
        // earlier choice, and Init then falls back to the action's effective path.
        if (path == a.Bindings()[BindingIndex].path)
            prefs.DeleteKey(PrefsKey(a));
        else
            prefs.SetString(PrefsKey(a), path);
    }
    prefs.Save();
    InputModeUtil::NotifyInput();
}

void BindingOption::Reset()
{
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    for (size_t i = 0; i < m_Actions.size(); ++i) {
        InputAction& a = *m_Actions[i];
        if (a.Bindings().size() <= BindingIndex)
            continue;
        // Overriding with the binding's own path brings the default back for the action and its
        // mirrors.
        OverrideAll(i, a.Bindings()[BindingIndex].path);
        prefs.DeleteKey(PrefsKey(a));
    }
    prefs.Save();
    Set().Forget();
    NotifyDenied(false);
    if (!m_Actions.empty())
        m_LastInputPath = GetPath(*m_Actions.front());
    InputModeUtil::NotifyInput();
}

void BindingOption::Clear()
{
    // Dropping the staged path is enough to undo it, since SaveBinding already put the old
    // override back on the action.
    m_NewInputPath.reset();
    if (!m_Actions.empty())
        m_LastInputPath = GetPath(*m_Actions.front());
    SetDisplayString();
    Dispose();
}

void BindingOption::Cancel()
{
    if (m_RebindOperation)
        m_RebindOperation->Cancel();
    // If the cancel callback has already retired the operation, this call finds none and returns.
    Dispose();
}

void BindingOption::Dispose()
{
    // Called from the operation's own callbacks too: it stops listening now and is dropped later, never
    // while one of its callbacks runs.
    if (!m_RebindOperation)
        return;
    m_RebindOperation->Dispose();
    // Leaves m_RebindOperation null, so IsListening turns false at once, while the object itself
    // lives on for a callback still on the stack.
    m_Retired = std::move(m_RebindOperation);
}

void BindingOption::CleanUp()
{
    Set().Forget();
    Dispose();
}

void BindingOption::NotifyDenied(bool isDenied)
{
    m_Denied = isDenied;
    if (auto* label = BindTitle.Get(Owner()))
        label->color = isDenied ? DeniedColor : DefaultColor;
}

void BindingOption::Tick()
{
    // Freed here, outside the operation's callbacks, and only once it no longer counts as started.
    if (m_Retired && !m_Retired->Started())
        m_Retired.reset();
    if (auto* label = BindTitle.Get(Owner()))
        if (auto* rect = label->Owner().GetComponent<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (auto* button = ChangeBindButton.Get(Owner()))
        if (auto* rect = button->Owner().GetComponent<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // The row comes last, so that its layout is computed from the sizes just rebuilt for the label
    // and the button.
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace durnhold
