#pragma once
// One row of the key-binding window: a localized title, the binding in force (or the one staged) and a button
// that listens for a new key or mouse button for binding 0 of the row's actions. A new binding is only staged
// here; the window's accept writes it to the actions and to the preference store under the action's name
// followed by "0". Rows whose bindings clash are coloured. Whatever ends a listening, the row's actions work
// again and the cursor comes back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/ScreenRefs.h"

namespace engine::input {
class InputAction;
class InputRebindingOperation;
} // namespace engine::input
namespace engine::ui {
class Button;
class Label;
class RectTransform;
} // namespace engine::ui

namespace durnhold {

class LocalizedCanvasText;

class BindingOption final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BindingOption)
    BindingOption();
    ~BindingOption() override;

    using InputAction = engine::input::InputAction;
    using CheckCallback = std::function<void(const std::string& inputPath, InputAction* action)>;
    using StartCallback = std::function<void(BindingOption& option)>;

    static constexpr size_t BindingIndex = 0;
    static constexpr double ReactivateDelay = 0.05; // s of real time before the button listens again
    // The key of an action's stored binding.
    static std::string PrefsKey(const InputAction& action);

    // Paths from the row.
    PathRef<LocalizedCanvasText> TitleLocalized;
    PathRef<engine::ui::Button> ChangeBindButton;
    PathRef<engine::ui::Label> BindTitle;
    std::string AwaitingKeyTitle = "_";
    std::vector<std::string> CancelingThroughs{"<Keyboard>/escape"};
    engine::Color DeniedColor{0.9f, 0.3f, 0.3f, 1.0f};
    engine::Color DefaultColor{1.0f, 1.0f, 1.0f, 1.0f};

    template <class V>
    void Describe(V& v)
    {
        v("TitleLocalized", TitleLocalized.Path);
        v("ChangeBindButton", ChangeBindButton.Path);
        v("BindTitle", BindTitle.Path);
        v("AwaitingKeyTitle", AwaitingKeyTitle);
        v("CancelingThroughs", CancelingThroughs);
        v("DeniedColor", DeniedColor);
        v("DefaultColor", DefaultColor);
    }

    // The row's actions: InputAction[i] is rebound, and with it each action of Mirrors[i] (the same action in
    // the other action sets, which must follow it).
    void Init(const std::string& term, std::vector<InputAction*> action, std::vector<std::vector<InputAction*>> mirrors,
              std::vector<std::string> excludingControls, std::vector<std::string> exceptedControls,
              std::vector<std::string> deniedControls, std::vector<int> inputAcceptedBindingIndexes, CheckCallback checkInputExpect,
              StartCallback startRebinding);
    void Save();
    void Reset();
    void Clear();
    void Cancel();
    void Dispose();
    void CleanUp();
    void Tick();
    void NotifyDenied(bool isDenied);
    bool ContainsInput(const InputAction* action) const;
    void SetDisplayString();
    static std::string GetPath(const InputAction& action);
    std::string GetPathCurrentAction() const;
    bool IsContainsCurrentBindingIndex() const;
    // Starts listening (the button's click).
    void StartListening();
    engine::async::Task<void> Set();

    bool IsListening() const;
    bool IsDenied() const { return m_Denied; }
    const std::string& LastInputPath() const { return m_LastInputPath; }
    const std::optional<std::string>& NewInputPath() const { return m_NewInputPath; }
    const std::vector<InputAction*>& Actions() const { return m_Actions; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SaveBinding();
    engine::async::Task<void> Reactivate();
    void OverrideAll(size_t index, const std::string& path); // action index with its mirrors
    void EnableAll(size_t index);
    void DisableAll();
    void ShowCursor();
    void InitAgain();

    std::vector<InputAction*> m_Actions;
    std::vector<std::vector<InputAction*>> m_Mirrors;
    std::vector<std::string> m_ExcludingControls;
    std::vector<std::string> m_ExceptedControls;
    std::vector<std::string> m_DeniedControls;
    std::vector<int> m_InputBindingIndexes;
    CheckCallback m_CheckInputExcept;
    StartCallback m_StartRebinding;
    std::unique_ptr<engine::input::InputRebindingOperation> m_RebindOperation;
    std::unique_ptr<engine::input::InputRebindingOperation> m_Retired; // ended, dropped at the next tick
    std::string m_LastInputPath;
    std::optional<std::string> m_NewInputPath;
    bool m_Denied = false;
    bool m_CursorHidden = false;
    bool m_Initialised = false;
    engine::ScopedConnection m_Click, m_ModeChanged;
};

} // namespace durnhold
