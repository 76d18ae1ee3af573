/*
 * Keeps a panel of key hints in step with status, input mode, bindings and language. OnStarted
 * indexes both tip lists by status, connects the signals, picks the mode's tips and icons, and
 * then builds the rows. Later signals update the state they concern, and all but the mode signal
 * go on to RebuildRows. That method discards the old rows, makes new ones from the current state
 * and schedules a delayed layout pass.
 */
#include "game/ui/prompts/InputsStateUI.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/interfaces/ISpiderStatusSource.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/porting/input/StaticInputIconAccess.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/prompts/InputsStateButtonUI.h"

namespace durnhold {

// Must run before OnStarted, which reads the status source and builds the first rows. Without a
// dispatcher no rows are made; without a factory they are instantiated directly.
void InputsStateUI::Inject(ISpiderStatusSource* spider, PlayerInputSystemHandler* playerInput, InjectedCreatingPrefabsFactory* prefabsFactory)
{
    m_Spider = spider;
    m_PlayerInput = playerInput;
    m_PrefabsFactory = prefabsFactory;
}

void InputsStateUI::OnStarted()
{
    if (m_Spider) {
        // The signal tells only of changes, so the starting status is read here; without a source
        // it stays Waiting.
        m_Status = m_Spider->CurrentStatus();
        m_StatusChanged = m_Spider->OnChangeStatus().AddScoped([this](SpiderStatus status) { OnChangeSpiderStatus(status); });
    }
    const auto byStatus = [](const std::vector<StateInput>& inputs, std::map<SpiderStatus, TipStateDescription*>& out) {
        out.clear();
        for (const StateInput& input : inputs)
            out.emplace(input.Status, input.Description); // the first entry of a status holds
    };
    // Both maps must be filled before RebuildRows runs, as it looks the status up in one of them
    // through m_Descriptions.
    byStatus(Inputs, m_KeyboardDescriptions);
    byStatus(InputsGamepad, m_GamepadDescriptions);
    m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode mode) { OnInputModeChanged(mode); });
    m_ButtonChanged = InputModeUtil::OnChangeInputButton().AddScoped([this] { UpdateData(); });
    m_LanguageChanged = Localization::OnLanguageChanged.AddScoped([this](const std::string& language) { OnLanguageChanged(language); });
    // Chooses the icon set before the first build; with a null set the rows would come out without
    // icons.
    OnInputModeChanged(InputModeUtil::CurrentInputMode());
    RebuildRows();
}

void InputsStateUI::OnDestroyed()
{
    m_StatusChanged.Disconnect();
    m_ModeChanged.Disconnect();
    m_ButtonChanged.Disconnect();
    m_LanguageChanged.Disconnect();
}

// Only moves the pointers to another tip list and icon set. Rows already on show stay as they are
// until the next RebuildRows.
void InputsStateUI::OnInputModeChanged(InputMode mode)
{
    // A panel that starts once the mode is Touch has found nothing to keep: it takes what the process starts
    // with, the keyboard-and-mouse tips, instead of never showing a row.
    if (mode == InputMode::Touch && !m_CurrentInputs)
        mode = InputMode::KeyboardAndMouse;
    switch (mode) {
    case InputMode::NONE:
    case InputMode::KeyboardAndMouse:
        m_CurrentInputs = &Inputs;
        m_CurrentSpriteData = InputIconKeyboardAndMouse;
        break;
    case InputMode::Gamepad:
    case InputMode::XBoxController:
        m_CurrentInputs = &InputsGamepad;
        m_CurrentSpriteData = InputIconXbox;
        break;
    case InputMode::PSController:
        m_CurrentInputs = &InputsGamepad;
        m_CurrentSpriteData = InputIconPlaystation;
        break;
    case InputMode::SwitchController:
        m_CurrentInputs = &InputsGamepad;
        m_CurrentSpriteData = StaticInputIconAccess::SwitchData;
        break;
    default: return; // Touch keeps the tips and icons it found
    }
    // Compares the list's address, not its contents, so the map stays paired with the chosen list
    // even when both lists are equal or empty.
    m_Descriptions = m_CurrentInputs == &Inputs ? &m_KeyboardDescriptions : &m_GamepadDescriptions;
}

void InputsStateUI::UpdateData() { RebuildRows(); }

void InputsStateUI::OnChangeSpiderStatus(SpiderStatus status)
{
    m_Status = status;
    RebuildRows();
}

void InputsStateUI::OnLanguageChanged(const std::string&) { RebuildRows(); }

SpiderStatus InputsStateUI::CurrentStatus() const { return m_Status; }

engine::SceneObject* InputsStateUI::ContentObject() const { return engine::ui::PersistentCall::Resolve(Owner(), Content); }

std::vector<InputsStateButtonUI*> InputsStateUI::Rows() const
{
    std::vector<InputsStateButtonUI*> rows;
    // A row may have been destroyed from elsewhere since it was listed, so dead references are
    // passed over.
    for (const auto& row : m_Rows)
        if (engine::SceneObject* object = row.Get(); object && !object->IsDestroyed())
            if (auto* ui = object->GetComponent<InputsStateButtonUI>())
                rows.push_back(ui);
    return rows;
}

void InputsStateUI::RebuildRows()
{
    for (const auto& row : m_Rows)
        if (engine::SceneObject* object = row.Get(); object && !object->IsDestroyed()) {
            object->SetActive(false); // out of the layout now, out of the scene at the frame's end
            object->OwnerScene().Destroy(*object);
        }
    // Emptied before the checks below, so a status without tips leaves a blank panel, not the
    // former status's rows.
    m_Rows.clear();
    engine::SceneObject* content = ContentObject();
    const auto found = m_Descriptions->find(CurrentStatus());
    if (!content || !PrefabInputs || !m_PlayerInput || found == m_Descriptions->end() || !found->second)
        return;
    for (const auto& [term, keys] : found->second->GeStringtMap(m_PlayerInput->InternalInput())) {
        // A fresh copy per row: filling a row's icons uses up its icon template.
        InputsStateButtonUI* row = nullptr;
        if (m_PrefabsFactory)
            row = m_PrefabsFactory->Instantiate<InputsStateButtonUI>(*PrefabInputs, content);
        else
            row = engine::templates::Instantiate(*PrefabInputs, content->OwnerScene(), content).GetComponent<InputsStateButtonUI>();
        if (!row)
            continue;
        row->SetKeys(keys, m_CurrentSpriteData);
        row->SetText(term);
        m_Rows.emplace_back(&row->Owner());
    }
    // Replaces a layout pass still waiting from an earlier rebuild, so several rebuilds in quick
    // succession do not each force a layout.
    engine::async::Scheduler::Main().Stop(m_Rebuild);
    m_Rebuild = engine::async::Scheduler::Main().Start(*this, ForceRebuildLayoutWithDelay());
}

engine::async::Routine InputsStateUI::ForceRebuildLayoutWithDelay()
{
    co_await engine::async::WaitForFixedUpdate{};
    // Looked up after the wait, not before it, since the container may have gone in the meantime.
    if (engine::SceneObject* content = ContentObject())
        if (auto* rect = content->GetComponent<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace durnhold
