/*
 * Edits a text at its end while focused and mirrors it to a label. Activation connects keyboard
 * input to Type, which builds the next text and passes it to SetText, where listeners are told
 * only if it differs. Deactivation, also caused by disabling the component, disconnects the
 * keyboard and reports the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {
// Characters in UTF-8 text: bytes that do not continue a sequence.
size_t Characters(std::string_view text)
{
    // Continuation bytes have 10 as their top two bits, so a two-byte letter such as C3 A9 counts
    // once.
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
} // namespace

bool InputField::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(Owner()).interactable;
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    m_Text.assign(text);
    ShowText();
}

void InputField::SetText(std::string_view text)
{
    if (m_Text == text)
        return;
    // The text is stored and shown before listeners run, so they read the new value.
    SetTextWithoutNotify(text);
    OnValueChanged.Raise(m_Text);
    PersistentCall::InvokeAll(m_ChangedCalls, Owner(), "OnValueChanged");
}

void InputField::ShowText()
{
    if (TextComponent.empty())
        return;
    SceneObject* o = PersistentCall::Resolve(Owner(), TextComponent);
    if (Label* label = o ? o->GetComponent<Label>() : nullptr)
        label->SetText(m_Text);
}

void InputField::ActivateInputField()
{
    if (m_Focused || !IsInteractable())
        return;
    m_Focused = true;
    m_Typing = input::InputSystem::Main().OnTextInput.AddScoped([this](std::string_view typed) { Type(typed); });
}

void InputField::DeactivateInputField()
{
    if (!m_Focused)
        return;
    // Cleared before the listeners run, so one that deactivates the field again returns early and
    // the end is not raised twice.
    m_Focused = false;
    m_Typing.Disconnect();
    OnEndEdit.Raise(m_Text);
    PersistentCall::InvokeAll(m_EndCalls, Owner(), "OnEndEdit");
}

void InputField::Type(std::string_view typed)
{
    if (!m_Focused)
        return;
    std::string next = m_Text;
    if (typed == "\b") {
        // Removes the continuation bytes and then the lead byte, so a backspace never leaves half
        // a character.
        while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80)
            next.pop_back();
        if (!next.empty())
            next.pop_back();
    } else {
        // Drops control characters such as a line break, but keeps bytes of multi-byte characters.
        for (char c : typed)
            if (static_cast<unsigned char>(c) >= 0x20 || (c & 0x80))
                next.push_back(c);
        // Input that would pass the limit is refused whole, not cut to fit.
        if (CharacterLimit > 0 && Characters(next) > static_cast<size_t>(CharacterLimit))
            return;
    }
    SetText(next);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnEnabled() { ShowText(); }
void InputField::OnDisabled() { DeactivateInputField(); }

} // namespace engine::ui
