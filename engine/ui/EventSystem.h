#pragma once
// Delivers pointer events to the user interface: the mouse, read from its device every frame, and fingers,
// claimed from the input system when they land on a raycast target. Each pointer goes to the top-most raycast
// target under it; the handlers are found on that object or, failing that, on its nearest parent that has
// one. Enter and exit follow the pointer across the hierarchy (moving onto a child does not leave the parent);
// down and up go to the object pressed; a click comes when the pointer goes up over the object it went down
// on. Events run in the input stage of the frame, after the devices have been read.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/IOnScreenControl.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class SceneObject;
class Component;
}

namespace engine::input {
class InputSystem;
}

namespace engine::ui {

class UiSystem;

class EventSystem final : public input::IOnScreenControl {
public:
    EventSystem(UiSystem& ui, input::InputSystem& input);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // This frame's events: the mouse first, then the touches in the order they came.
    void Process();
    bool OnTouch(input::TouchPhase phase, std::int64_t finger, Vec2 position) override;

    // The object the mouse is over, as the last Process saw it.
    SceneObject* MouseOver() const { return m_Mouse.hovered.Get(); }
    // Whether a screen point would be taken by the user interface (a raycast target is there).
    bool IsPointerOverUi(Vec2 screen) const;

private:
    struct Pointer {
        PointerEventData data;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;     // where down and up go
        Ref<SceneObject> clickTarget; // where a click may go
        bool down = false;
    };
    struct QueuedTouch {
        input::TouchPhase phase;
        std::int64_t finger;
        Vec2 position;
    };

    SceneObject* Hit(Vec2 screen) const;
    void Hover(Pointer& p, SceneObject* now);
    void Down(Pointer& p, SceneObject* hit);
    void Up(Pointer& p, SceneObject* hit);
    void ProcessTouch(const QueuedTouch& touch);
    Pointer* FindTouch(std::int64_t finger);

    template <class Handler>
    static SceneObject* FindHandler(SceneObject* from);
    template <class Handler, class Call>
    void Send(SceneObject* target, Call call);

    UiSystem& m_Ui;
    input::InputSystem& m_Input;
    Pointer m_Mouse;
    std::vector<Pointer> m_Touches;
    std::vector<QueuedTouch> m_Queue;
    std::vector<QueuedTouch> m_Working;
    std::vector<Component*> m_Handlers; // the receivers of one event, taken before any of them runs
    bool m_Processing = false;
};

} // namespace engine::ui
