#pragma once
// Presses receivers from a snapshot, so a press that opens or closes a screen (and so changes the lists it
// came from) neither skips nor repeats one. The snapshots are reused buffers, one per nesting depth: a press
// that leads to another press takes the next one; nothing is allocated once they have grown.
#include <vector>

#include "engine/core/Object.h"

namespace durnhold {

class GamepadReceiver;

class ReceiverPress {
public:
    ReceiverPress();
    ~ReceiverPress();
    ReceiverPress(const ReceiverPress&) = delete;
    ReceiverPress& operator=(const ReceiverPress&) = delete;

    void Add(const std::vector<GamepadReceiver*>& list);
    // Presses each one still there and interactable, in order; true if at least one was pressed.
    bool PressAll();

private:
    static constexpr int Depths = 4;
    std::vector<engine::Ref<GamepadReceiver>>* m_Buffer;
    std::vector<engine::Ref<GamepadReceiver>> m_Own; // deeper than the reused buffers go
    static inline std::vector<engine::Ref<GamepadReceiver>> s_Buffers[Depths];
    static inline int s_Depth = 0;
};

} // namespace durnhold
