/*
 * Each object claims a buffer by its depth, collects receivers with Add and presses them with
 * PressAll; s_Depth counts the living objects, so they must be destroyed in reverse order of
 * creation.
 */
#include "game/ui/gamepad/ReceiverPress.h"

#include "game/ui/gamepad/GamepadReceiver.h"

namespace durnhold {

// Depths 0 to 3 share s_Buffers; a fifth nested object falls back to m_Own.
ReceiverPress::ReceiverPress() : m_Buffer(s_Depth < Depths ? &s_Buffers[s_Depth] : &m_Own)
{
    ++s_Depth;
    m_Buffer->clear();
}

ReceiverPress::~ReceiverPress()
{
    m_Buffer->clear();
    --s_Depth;
}

void ReceiverPress::Add(const std::vector<GamepadReceiver*>& list)
{
    for (GamepadReceiver* r : list)
        if (r)
            m_Buffer->emplace_back(r);
}

bool ReceiverPress::PressAll()
{
    bool pressed = false;
    for (size_t i = 0; i < m_Buffer->size(); ++i) {
        // Read at its turn, since an earlier press may have destroyed this receiver.
        GamepadReceiver* r = (*m_Buffer)[i].Get();
        if (r && r->Interactable()) {
            r->PressButton();
            pressed = true;
        }
    }
    return pressed;
}

} // namespace durnhold
