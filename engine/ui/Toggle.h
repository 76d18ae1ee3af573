#pragma once
// An on/off control: a click flips it while it is interactable (its own switch and every canvas group above
// it); every change of its state raises OnValueChanged and the calls designers wired to it, unless it is set
// without notice. A toggle of a dropdown's list is flipped the same way.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PersistentCall.h"

namespace engine::ui {

class Toggle : public Component, public assets::Describable, public IPointerClickHandler {
public:
    DURN_DESCRIBABLE(Toggle)

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsInteractable() const;

    bool IsOn() const { return m_IsOn; }
    // Raises the change event and the wired calls when the state changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { m_IsOn = isOn; }
    // What a click does, also for code that flips it itself: nothing while not interactable.
    void Flip();

    Event<bool> OnValueChanged;

    void OnPointerClick(const PointerEventData& event) override;

    template <class V>
    void Describe(V& v)
    {
        v("Interactable", m_Interactable);
        v("IsOn", m_IsOn);
        v("OnValueChanged", m_Calls);
    }

private:
    bool m_Interactable = true;
    bool m_IsOn = false;
    std::vector<PersistentCall> m_Calls;
};

} // namespace engine::ui
