#pragma once
// A one-line text field. A click, or code, activates it for typing: text typed on the keyboard is appended
// (a backspace takes the last character off) until it is deactivated, which raises OnEndEdit. Every change of
// the text raises OnValueChanged. The text shows in the label a path names (empty: none).
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ScopedConnection.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PersistentCall.h"

namespace engine::ui {

class InputField : public Component, public assets::Describable, public IPointerClickHandler {
public:
    DURN_DESCRIBABLE(InputField)

    std::string TextComponent; // path to the label that shows the text
    int CharacterLimit = 0;    // characters; 0: none

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsInteractable() const;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // What the keyboard types while it is active: UTF-8 text, or "\b" for a backspace.
    void Type(std::string_view typed);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    void OnPointerClick(const PointerEventData& event) override;

    template <class V>
    void Describe(V& v)
    {
        v("Interactable", m_Interactable);
        v("Text", m_Text);
        v("TextComponent", TextComponent);
        v("CharacterLimit", CharacterLimit);
        v("OnValueChanged", m_ChangedCalls);
        v("OnEndEdit", m_EndCalls);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowText();

    bool m_Interactable = true;
    bool m_Focused = false;
    std::string m_Text;
    std::vector<PersistentCall> m_ChangedCalls, m_EndCalls;
    ScopedConnection m_Typing;
};

} // namespace engine::ui
