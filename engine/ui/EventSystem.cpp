/*
 * Turns the mouse state and the queued finger touches into enter, exit, down, up and click calls
 * on components. OnTouch only claims and queues; the handlers run inside Process, which takes the
 * mouse first and then drains the queue. Both kinds of pointer share Hover, Down and Up, and what
 * must last between frames sits in a Pointer as handles to scene objects. One raycast per step
 * supplies the object for all three, and Send then delivers to the components of one object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputControls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputDevices.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {
// An object counts as its own ancestor here. A null candidate is not found on a chain, and a null
// start gives false, so leaving the interface exits every object up to the root.
bool IsSelfOrAncestor(const SceneObject* candidate, const SceneObject* of)
{
    for (const SceneObject* o = of; o; o = o->Parent())
        if (o == candidate)
            return true;
    return false;
}
} // namespace

EventSystem::EventSystem(UiSystem& ui, input::InputSystem& input) : m_Ui(ui), m_Input(input)
{
    m_Touches.reserve(10);
    m_Queue.reserve(32);
    m_Working.reserve(32);
    m_Handlers.reserve(16);
    // Paired with the removal in the destructor, since the input system is given a pointer to this
    // object.
    m_Input.AddOnScreenControl(this);
}

EventSystem::~EventSystem() { m_Input.RemoveOnScreenControl(this); }

SceneObject* EventSystem::Hit(Vec2 screen) const
{
    Graphic* g = m_Ui.Raycast(screen);
    return g ? &g->Owner() : nullptr;
}

bool EventSystem::IsPointerOverUi(Vec2 screen) const { return m_Ui.Raycast(screen) != nullptr; }

bool EventSystem::OnTouch(input::TouchPhase phase, std::int64_t finger, Vec2 position)
{
    // Only the start of a touch is tested. Later phases are queued wherever the finger is, so one
    // that slides off the interface still gets its release.
    if (phase == input::TouchPhase::Began) {
        // The mouse's stand-in finger is the mouse, which is read on its own.
        if (finger == input::SdlInputDevices::MouseStandInFinger() || !IsPointerOverUi(position))
            return false;
    }
    m_Queue.push_back({phase, finger, position});
    return true;
}

// A disabled or destroyed handler does not stop the search; it goes on to the parent.
template <class Handler>
SceneObject* EventSystem::FindHandler(SceneObject* from)
{
    for (SceneObject* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroyed())
                return o;
    return nullptr;
}

template <class Handler, class Call>
void EventSystem::Send(SceneObject* target, Call call)
{
    if (!target || target->IsDestroyed())
        return;
    // Taken first: a handler may add components or switch objects while the others wait.
    const size_t begin = m_Handlers.size();
    for (const auto& c : target->Components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroyed())
            m_Handlers.push_back(c.get());
    const size_t end = m_Handlers.size();
    for (size_t i = begin; i < end; ++i) {
        Component* c = m_Handlers[i];
        // Tested again because an earlier receiver of this event may have destroyed or disabled
        // this one.
        if (c->IsDestroyed() || !c->IsActiveAndEnabled())
            continue;
        // A failing handler is reported with its object; the other receivers still hear the event.
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& e) {
            Logger::Error("A pointer handler of \"" + target->Name() + "\" failed: " + e.what());
        }
    }
    m_Handlers.resize(begin);
}

// Only the part of the hierarchy that differs hears of a move. From button A to button B in one
// panel, A gets an exit and B an enter, while the panel gets neither because it holds both.
void EventSystem::Hover(Pointer& p, SceneObject* now)
{
    SceneObject* before = p.hovered.Get();
    if (before == now)
        return;
    // Exits from the old object up to (not including) the first object that holds the new one.
    for (SceneObject* o = before; o && !IsSelfOrAncestor(o, now); o = o->Parent())
        Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    // Stored before the enter events go out, so a handler that asks MouseOver about the mouse gets
    // the new object.
    p.hovered = now;
    // Enters from the outermost newly entered object inward, the mirror of the exits.
    constexpr int MaxDepth = 64;
    // Collected from the inside outward and sent from the end. Past 64 newly entered objects the
    // outermost ones are left out.
    SceneObject* entered[MaxDepth];
    int count = 0;
    for (SceneObject* o = now; o && !IsSelfOrAncestor(o, before) && count < MaxDepth; o = o->Parent())
        entered[count++] = o;
    while (count > 0)
        Send<IPointerEnterHandler>(entered[--count], [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

// The two targets can differ: a click handler on a child and a down handler on its parent make the
// parent the pressed object and the child the click target. Without a down handler the click
// target counts as pressed, so the up event still has a receiver.
void EventSystem::Down(Pointer& p, SceneObject* hit)
{
    p.down = true;
    p.data.pressPosition = p.data.position;
    SceneObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    SceneObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    p.clickTarget = clickTarget;
    p.pressed = downTarget ? downTarget : clickTarget;
    Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::Up(Pointer& p, SceneObject* hit)
{
    p.down = false;
    // Taken and cleared before any handler runs, so the press is already over from the pointer's
    // side.
    SceneObject* pressed = p.pressed.Get();
    SceneObject* clickTarget = p.clickTarget.Get();
    p.pressed.Reset();
    p.clickTarget.Reset();
    Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // The handler objects are compared, not the objects hit. Pressing a button's text and
    // releasing on its icon still clicks, as both lead up to the same handler.
    if (clickTarget && FindHandler<IPointerClickHandler>(hit) == clickTarget)
        Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
}

EventSystem::Pointer* EventSystem::FindTouch(std::int64_t finger)
{
    for (Pointer& p : m_Touches)
        if (p.data.pointerId == finger)
            return &p;
    return nullptr;
}

void EventSystem::ProcessTouch(const QueuedTouch& t)
{
    Pointer* p = FindTouch(t.finger);
    if (t.phase == input::TouchPhase::Began) {
        // A finger that begins again without having ended reuses its entry, and the reset below
        // wipes the old press and hover.
        if (!p) {
            m_Touches.push_back({});
            p = &m_Touches.back();
        }
        *p = Pointer{};
        p->data.pointerId = t.finger;
        p->data.isTouch = true;
        p->data.position = t.position;
        SceneObject* hit = Hit(t.position);
        Hover(*p, hit);
        Down(*p, hit);
        return;
    }
    // A finger without a recorded start has nothing to move or release.
    if (!p)
        return;
    p->data.position = t.position;
    SceneObject* hit = Hit(t.position);
    if (t.phase == input::TouchPhase::Moved) {
        Hover(*p, hit);
        return;
    }
    // Every phase other than Began and Moved ends the touch. The up event goes first, then the
    // exits, and both need the entry that is erased afterwards.
    Up(*p, hit);
    Hover(*p, nullptr);
    // Pointer state holds only handles: erasing moves nothing that events still point at.
    const size_t at = static_cast<size_t>(p - m_Touches.data());
    m_Touches.erase(m_Touches.begin() + static_cast<std::ptrdiff_t>(at));
}

void EventSystem::Process()
{
    // A handler that calls Process again returns here, so the working list is not swapped while it
    // is being walked.
    if (m_Processing)
        return;
    m_Processing = true;
    if (const input::InputDevice* mouse = m_Input.FirstDevice(input::DeviceLayout::Mouse)) {
        m_Mouse.data.pointerId = PointerEventData::MousePointer;
        m_Mouse.data.isTouch = false;
        m_Mouse.data.position = mouse->Read(input::MouseControl::Position).AsVector();
        const bool held = mouse->Read(input::MouseControl::LeftButton).AsFloat() > 0.5f;
        SceneObject* hit = Hit(m_Mouse.data.position);
        // Hover precedes the press, so an object hears enter before down when both fall into one
        // frame.
        Hover(m_Mouse, hit);
        if (held && !m_Mouse.down)
            Down(m_Mouse, hit);
        else if (!held && m_Mouse.down)
            Up(m_Mouse, hit);
    }
    // Touches queued while this frame's input was read; a handler may queue none (only the input system does).
    m_Working.swap(m_Queue);
    for (const QueuedTouch& t : m_Working)
        ProcessTouch(t);
    // Must be empty before the next swap, or old touches would land in the queue and run again.
    m_Working.clear();
    m_Processing = false;
}

} // namespace engine::ui
