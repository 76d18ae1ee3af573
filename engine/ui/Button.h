#pragma once
// A button: a click (the pointer down and up over it) raises OnClick and then the calls designers wired to
// it, while it is interactable (its own switch and every canvas group above it). The first graphic on its
// object is tinted by its state: normal, highlighted under the pointer, pressed, or disabled.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PersistentCall.h"

namespace engine::ui {

class Graphic;

class Button : public Component,
               public assets::Describable,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    DURN_DESCRIBABLE(Button)

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Its own switch, every canvas group above it, and being active and enabled.
    bool IsInteractable() const;

    Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsHighlighted() const { return m_Hovered; }
    bool IsPressed() const { return m_Pressed; }

    // Raised on every click while interactable, before the wired calls.
    Event<> OnClick;
    const std::vector<PersistentCall>& WiredCalls() const { return m_Calls; }

    // What a click does, also for code that presses the button itself.
    void Press();

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    template <class V>
    void Describe(V& v)
    {
        v("Interactable", m_Interactable);
        v("NormalColor", NormalColor);
        v("HighlightedColor", HighlightedColor);
        v("PressedColor", PressedColor);
        v("DisabledColor", DisabledColor);
        v("OnClick", m_Calls);
    }

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void ShowState();

    bool m_Interactable = true;
    bool m_Hovered = false;
    bool m_Pressed = false;
    std::vector<PersistentCall> m_Calls;
};

} // namespace engine::ui
