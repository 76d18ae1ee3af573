/*
 * Keeps a chosen index and builds the open list as scene objects only while it is needed. A click
 * switches between Show, which creates the whole tree under the dropdown, and Hide, which destroys
 * it; the handle m_List alone tells whether the list is open. An item's toggle reports back
 * through OnItem, which sets the value and then closes the list. SetValue clamps and refreshes the
 * caption first and tells listeners afterwards.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

bool Dropdown::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(Owner()).interactable;
}

void Dropdown::SetValueWithoutNotify(int value)
{
    // Without options last is -1, and std::clamp needs a low bound that is not above the high one,
    // so the value becomes 0. With three options a request for 7 becomes 2.
    const int last = static_cast<int>(Options.size()) - 1;
    m_Value = last < 0 ? 0 : std::clamp(value, 0, last);
    ShowCaption();
}

void Dropdown::SetValue(int value)
{
    const int before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after clamping: asking for 7 while the last option is already chosen raises
    // nothing.
    if (m_Value == before)
        return;
    OnValueChanged.Raise(m_Value);
    PersistentCall::InvokeAll(m_Calls, Owner(), "OnValueChanged");
}

void Dropdown::ShowCaption()
{
    if (CaptionText.empty() || !Owner().ActiveInHierarchy())
        return;
    SceneObject* o = PersistentCall::Resolve(Owner(), CaptionText);
    Label* label = o ? o->GetComponent<Label>() : nullptr;
    // A negative value becomes a huge index, so it blanks the caption just as an empty option list
    // does.
    const size_t index = static_cast<size_t>(m_Value);
    if (label)
        label->SetText(index < Options.size() ? Options[index] : std::string());
}

// ShowCaption does nothing while the object is inactive, so a value set during that time reaches
// the caption here.
void Dropdown::OnEnabled() { ShowCaption(); }
void Dropdown::OnDisabled() { Hide(); }

void Dropdown::OnPointerClick(const PointerEventData&)
{
    if (!IsInteractable())
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show()
{
    if (IsExpanded() || !Owner().ActiveInHierarchy())
        return;
    Scene& scene = Owner().OwnerScene();
    SceneObject& list = scene.CreateObject("Dropdown List", &Owner());
    auto& lr = list.AddComponent<RectTransform>();
    lr.AnchorMin = {0.0f, 0.0f};
    lr.AnchorMax = {1.0f, 0.0f};
    // Anchored to the dropdown's bottom edge with the pivot at its own top, the list hangs below
    // it.
    lr.Pivot = {0.5f, 1.0f};
    lr.SizeDelta = {0.0f, ListHeight};
    list.AddComponent<Image>().color = {0.08f, 0.09f, 0.15f, 0.97f};
    SceneObject& viewport = scene.CreateObject("Viewport", &list);
    auto& vr = viewport.AddComponent<RectTransform>();
    vr.AnchorMin = {0.0f, 0.0f};
    vr.AnchorMax = {1.0f, 1.0f};
    vr.SizeDelta = {0.0f, 0.0f};
    SceneObject& content = scene.CreateObject("Content", &viewport);
    auto& cr = content.AddComponent<RectTransform>();
    cr.AnchorMin = {0.0f, 1.0f};
    cr.AnchorMax = {1.0f, 1.0f};
    cr.Pivot = {0.0f, 1.0f};
    cr.SizeDelta = {0.0f, ItemHeight * static_cast<float>(Options.size())};
    list.AddComponent<ScrollRect>();
    for (size_t i = 0; i < Options.size(); ++i) {
        SceneObject& item = scene.CreateObject("Item " + std::to_string(i), &content);
        auto& ir = item.AddComponent<RectTransform>();
        ir.AnchorMin = {0.0f, 1.0f};
        ir.AnchorMax = {1.0f, 1.0f};
        ir.Pivot = {0.5f, 1.0f};
        ir.AnchoredPosition = {0.0f, -ItemHeight * static_cast<float>(i)};
        ir.SizeDelta = {0.0f, ItemHeight};
        item.AddComponent<Image>().color = {0.2f, 0.22f, 0.3f, 1.0f};
        auto& toggle = item.AddComponent<Toggle>();
        // Marked without notifying and before the listener is added, so that building the list
        // does not count as a choice.
        toggle.SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        const int index = static_cast<int>(i);
        toggle.OnValueChanged.Add(toggle, [this, index](bool on) { OnItem(index, on); });
        SceneObject& text = scene.CreateObject("Item Label", &item);
        auto& tr = text.AddComponent<RectTransform>();
        tr.AnchorMin = {0.0f, 0.0f};
        tr.AnchorMax = {1.0f, 1.0f};
        tr.SizeDelta = {-20.0f, 0.0f};
        auto& label = text.AddComponent<Label>();
        label.SetFont(ItemFont);
        label.FontSize = FontSize;
        label.TextAlignment = Alignment::MiddleLeft;
        label.Wrap = false;
        label.RaycastTarget = false;
        label.SetText(Options[i]);
    }
    m_List = &list;
}

void Dropdown::Hide()
{
    if (SceneObject* list = m_List.Get())
        list->OwnerScene().Destroy(*list);
    m_List.Reset();
}

void Dropdown::OnItem(int index, bool)
{
    // Hide has already dropped the handle when a toggle of a closed list still reports, and such a
    // report must not change the value.
    if (!IsExpanded())
        return;
    SetValue(index);
    Hide();
}

} // namespace engine::ui
