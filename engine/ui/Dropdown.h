#pragma once
// A choice of one option from a list. A click (or Show) opens the list below it: a scroll view whose content
// holds one toggle per option, named "Item <index>", each with its text in a child "Item Label"; the chosen
// option's toggle is on. Clicking an option chooses it and closes the list. Choosing a new option raises
// OnValueChanged and the wired calls, and writes the option into the caption label (the object a path names).
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PersistentCall.h"

namespace engine::ui {

class ScrollRect;
class Toggle;

class Dropdown : public Component, public assets::Describable, public IPointerClickHandler {
public:
    DURN_DESCRIBABLE(Dropdown)

    std::vector<std::string> Options;
    std::string CaptionText;       // path to the caption's label; empty: none
    const Font* ItemFont = nullptr; // the options' font
    float FontSize = 36.0f;        // canvas units
    float ItemHeight = 60.0f;      // canvas units
    float ListHeight = 300.0f;     // canvas units; the list scrolls when its options need more

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsInteractable() const;

    int Value() const { return m_Value; }
    // Clamped into the options; raises the change event when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsExpanded() const { return static_cast<bool>(m_List); }
    void Show();
    void Hide();
    // The open list's object, or none.
    SceneObject* List() const { return m_List.Get(); }

    Event<int> OnValueChanged;

    void OnPointerClick(const PointerEventData& event) override;

    template <class V>
    void Describe(V& v)
    {
        v("Interactable", m_Interactable);
        v("Options", Options);
        v("Value", m_Value);
        v("CaptionText", CaptionText);
        v("Font", ItemFont);
        v("FontSize", FontSize);
        v("ItemHeight", ItemHeight);
        v("ListHeight", ListHeight);
        v("OnValueChanged", m_Calls);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowCaption();
    void OnItem(int index, bool on);

    bool m_Interactable = true;
    int m_Value = 0;
    std::vector<PersistentCall> m_Calls;
    Ref<SceneObject> m_List;
};

} // namespace engine::ui
