/*
 * Holds the input devices and turns queued control values and touches into action callbacks.
 * QueueValue and QueueTouch only append to m_Queue; Update takes the entries in order, writes each
 * to its device and lets the registered assets evaluate before it goes on to the next. Touches go
 * through ApplyTouch, which feeds the touchscreen device and the on-screen control that claimed
 * the finger. Callbacks may queue input or unregister things in the middle of this, so the loops
 * go by index and assets or rebindings removed meanwhile leave a null slot. Nothing here locks, so
 * the calls belong on one thread.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputRebindingOperation.h"

namespace engine::input {
namespace {
// One bit per layout, all set: with four layouts this would be (1 << 4) - 1 = 15.
constexpr unsigned AllLayouts = (1u << static_cast<unsigned>(DeviceLayout::Count)) - 1u;
unsigned Bit(DeviceLayout layout) { return 1u << static_cast<unsigned>(layout); }
} // namespace

InputSystem::InputSystem()
{
    // Sized for a busy frame so queuing input never allocates once the game runs.
    m_Queue.reserve(256);
    m_Claims.reserve(16);
    m_Devices.reserve(8);
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Main()
{
    static InputSystem system;
    return system;
}

InputDevice& InputSystem::AddDevice(DeviceLayout layout, std::string displayName, std::string manufacturer)
{
    return AddDevice(std::make_unique<InputDevice>(0, layout, std::move(displayName), std::move(manufacturer)));
}

InputDevice& InputSystem::AddDevice(std::unique_ptr<InputDevice> made)
{
    // Ids only count up from 1, even across Reset, so 0 can stand for no device and input still
    // queued for a removed device cannot reach a newer one.
    made->m_Id = m_NextDeviceId++;
    m_Devices.push_back(std::move(made));
    // The vector owns devices through pointers, so this reference survives later growth of
    // m_Devices and ends only with the device's removal.
    InputDevice& device = *m_Devices.back();
    device.BeginUpdate(m_UpdateCount);
    OnDeviceChange.Raise(device, InputDeviceChange::Added);
    return device;
}

void InputSystem::RemoveDevice(int deviceId)
{
    const auto it = std::find_if(m_Devices.begin(), m_Devices.end(), [&](const auto& d) { return d->Id() == deviceId; });
    if (it == m_Devices.end())
        return;
    // Keep the device alive through the notice: listeners still read its name.
    std::unique_ptr<InputDevice> device = std::move(*it);
    // The device leaves the list before listeners are told, so a lookup by its id from inside the
    // notice finds nothing.
    m_Devices.erase(it);
    if (deviceId == m_OnScreenGamepadId)
        m_OnScreenGamepadId = 0;
    // The actions it was driving get no further input from it, so only a full evaluation can make
    // them let go.
    m_AllDirty = true;
    OnDeviceChange.Raise(*device, InputDeviceChange::Removed);
}

InputDevice* InputSystem::FindDevice(int deviceId) const
{
    for (const auto& d : m_Devices)
        if (d->Id() == deviceId)
            return d.get();
    return nullptr;
}

InputDevice* InputSystem::FirstDevice(DeviceLayout layout) const
{
    for (const auto& d : m_Devices)
        if (d->Layout() == layout)
            return d.get();
    return nullptr;
}

void InputSystem::QueueValue(int deviceId, std::uint16_t control, Vec2 value)
{
    m_Queue.push_back({.kind = QueuedInput::Kind::Value, .control = control, .deviceId = deviceId, .value = value});
}

bool InputSystem::QueueValue(const InputControlPath& path, Vec2 value)
{
    const InputDevice* device = FirstDevice(path.layout);
    // Only the path's layout is checked for writability here; the entry then names the device by
    // id, so a device added later does not receive it.
    if (!device || !InputDevice::IsWritable(path.layout, path.control))
        return false;
    QueueValue(device->Id(), path.control, value);
    return true;
}

void InputSystem::QueueTouch(TouchPhase phase, std::int64_t finger, Vec2 position)
{
    m_Queue.push_back({.kind = QueuedInput::Kind::Touch, .phase = phase, .finger = finger, .value = position});
}

bool InputSystem::KeyWentDown(std::uint16_t scancode) const
{
    const InputDevice* keyboard = FirstDevice(DeviceLayout::Keyboard);
    return keyboard && keyboard->WentDown(scancode);
}

bool InputSystem::KeyHeld(std::uint16_t scancode) const
{
    const InputDevice* keyboard = FirstDevice(DeviceLayout::Keyboard);
    // Ids from KeyCount upwards are not keys, so they are turned away before the read.
    return keyboard && scancode < KeyboardControl::KeyCount && keyboard->Read(scancode).AsFloat() > 0.5f;
}

// Each device starts the new update first, then work left from outside the update is settled, then
// the queue is applied entry by entry. A press and a release queued together are evaluated
// separately: write 1, evaluate, write 0, evaluate.
void InputSystem::Update()
{
    ++m_UpdateCount;
    for (const auto& device : m_Devices)
        device->BeginUpdate(m_UpdateCount);
    m_Updating = true;
    auto settle = [this] {
        // Overrides, removed devices and maps just enabled: look at every action once more.
        while (m_AllDirty || m_Pending) {
            const unsigned mask = m_AllDirty ? AllLayouts : 0u;
            // The flags are cleared before the pass, so a callback that marks the system again
            // gets another pass instead of having its mark wiped. The loop ends after a pass that
            // leaves both unset. A pending mark alone evaluates with mask 0, meaning no layout has
            // changed.
            m_AllDirty = false;
            m_Pending = false;
            Evaluate(mask);
        }
    };
    settle();
    // Input queued by callbacks (an on-screen stick moving its gamepad) joins this same update.
    for (size_t i = 0; i < m_Queue.size(); ++i) {
        // A copy, because a callback may queue more input and make the vector reallocate under a
        // reference.
        const QueuedInput input = m_Queue[i];
        if (input.kind == QueuedInput::Kind::Touch) {
            ApplyTouch(input);
            Evaluate(Bit(DeviceLayout::Touchscreen));
        } else {
            InputDevice* device = FindDevice(input.deviceId);
            // The device may have been removed since the value was queued, and Write can turn the
            // value down; either way there is nothing to evaluate.
            if (!device || !device->Write(input.control, input.value))
                continue;
            if (!m_Rebindings.empty()) {
                // A rebinding takes the control before any action hears it.
                m_TellingRebindings = true;
                // While the flag is set, RemoveRebinding nulls slots instead of erasing, so an
                // operation that finishes inside this call does not shift the others past r. The
                // empty slots go after the loop.
                for (size_t r = 0; r < m_Rebindings.size(); ++r)
                    if (InputRebindingOperation* operation = m_Rebindings[r])
                        operation->OnControlChanged(*device, input.control);
                m_TellingRebindings = false;
                m_Rebindings.erase(std::remove(m_Rebindings.begin(), m_Rebindings.end(), nullptr), m_Rebindings.end());
            }
            Evaluate(Bit(device->Layout()));
        }
        // Changes made by these callbacks, such as a map being enabled, take effect before the
        // next queued input is applied.
        settle();
    }
    m_Queue.clear();
    m_Updating = false;
    m_Assets.erase(std::remove(m_Assets.begin(), m_Assets.end(), nullptr), m_Assets.end());
}

// The first finger down becomes the primary one and drives the touchscreen's position and press;
// further fingers only reach on-screen controls. If finger 5 lands, then 7, and 5 lifts, press
// goes to 0 and 7 does not take over: the next finger to begin does. Update evaluates after this
// returns, so actions see position and press change together.
void InputSystem::ApplyTouch(const QueuedInput& input)
{
    if (InputDevice* screen = FirstDevice(DeviceLayout::Touchscreen)) {
        if (input.phase == TouchPhase::Began && !m_HasPrimaryFinger) {
            m_HasPrimaryFinger = true;
            m_PrimaryFinger = input.finger;
        }
        if (m_HasPrimaryFinger && input.finger == m_PrimaryFinger) {
            screen->Write(TouchscreenControl::Position, input.value);
            screen->Write(TouchscreenControl::Press, {input.phase == TouchPhase::Ended ? 0.0f : 1.0f, 0.0f});
            if (input.phase == TouchPhase::Ended)
                m_HasPrimaryFinger = false;
        }
    }
    if (input.phase == TouchPhase::Began) {
        // A finger that begins again without having ended (a lost event) starts over.
        m_Claims.erase(std::remove_if(m_Claims.begin(), m_Claims.end(), [&](const FingerClaim& c) { return c.finger == input.finger; }),
                       m_Claims.end());
        // Controls are offered the touch in the order they were added, and the first to return
        // true owns the finger until it ends. A finger nobody takes gets no claim, so its later
        // moves are dropped below.
        for (size_t i = 0; i < m_OnScreenControls.size(); ++i) {
            IOnScreenControl* control = m_OnScreenControls[i];
            if (control && control->OnTouch(TouchPhase::Began, input.finger, input.value)) {
                m_Claims.push_back({input.finger, control});
                break;
            }
        }
        return;
    }
    for (size_t i = 0; i < m_Claims.size(); ++i) {
        if (m_Claims[i].finger != input.finger)
            continue;
        IOnScreenControl* control = m_Claims[i].control;
        // The claim goes before the control is told, since the call may itself change m_Claims and
        // leave i pointing at another finger.
        if (input.phase == TouchPhase::Ended)
            m_Claims.erase(m_Claims.begin() + static_cast<std::ptrdiff_t>(i));
        control->OnTouch(input.phase, input.finger, input.value);
        return;
    }
}

void InputSystem::AddRebinding(InputRebindingOperation* operation)
{
    if (operation && std::find(m_Rebindings.begin(), m_Rebindings.end(), operation) == m_Rebindings.end())
        m_Rebindings.push_back(operation);
}

void InputSystem::RemoveRebinding(InputRebindingOperation* operation)
{
    const auto it = std::find(m_Rebindings.begin(), m_Rebindings.end(), operation);
    if (it == m_Rebindings.end())
        return;
    // Called from within OnControlChanged, an erase would move the entries the loop in Update is
    // walking.
    if (m_TellingRebindings)
        *it = nullptr;
    else
        m_Rebindings.erase(it);
}

size_t InputSystem::ListeningRebindings() const
{
    return static_cast<size_t>(std::count_if(m_Rebindings.begin(), m_Rebindings.end(), [](auto* r) { return r != nullptr; }));
}

void InputSystem::Evaluate(unsigned layoutMask)
{
    // The size is read again on each round, so an asset registered by a callback joins the pass,
    // and slots nulled by Unregister are skipped.
    for (size_t i = 0; i < m_Assets.size(); ++i)
        if (InputActionAsset* asset = m_Assets[i])
            asset->Evaluate(layoutMask);
}

InputDevice& InputSystem::AcquireOnScreenGamepad()
{
    ++m_OnScreenGamepadUsers;
    // With no gamepad the id is 0, which no device has, so the lookup fails and one is added. The
    // same happens if the gamepad was removed while users remained.
    if (InputDevice* existing = FindDevice(m_OnScreenGamepadId))
        return *existing;
    InputDevice& device = AddDevice(DeviceLayout::Gamepad, OnScreenGamepadName);
    m_OnScreenGamepadId = device.Id();
    return device;
}

void InputSystem::ReleaseOnScreenGamepad()
{
    // The count is tested first, so a control released after Reset does not take it below zero.
    if (m_OnScreenGamepadUsers > 0 && --m_OnScreenGamepadUsers == 0 && m_OnScreenGamepadId != 0)
        RemoveDevice(m_OnScreenGamepadId);
}

void InputSystem::AddOnScreenControl(IOnScreenControl* control)
{
    if (control && std::find(m_OnScreenControls.begin(), m_OnScreenControls.end(), control) == m_OnScreenControls.end())
        m_OnScreenControls.push_back(control);
}

void InputSystem::RemoveOnScreenControl(IOnScreenControl* control)
{
    m_OnScreenControls.erase(std::remove(m_OnScreenControls.begin(), m_OnScreenControls.end(), control), m_OnScreenControls.end());
    // A claim left behind would send the finger's next move to a control that may be destroyed.
    m_Claims.erase(std::remove_if(m_Claims.begin(), m_Claims.end(), [&](const FingerClaim& c) { return c.control == control; }),
                   m_Claims.end());
}

// Devices go without an OnDeviceChange notice. Assets and rebindings stay registered, and the next
// Update evaluates all layouts so actions notice that their devices are gone.
void InputSystem::Reset()
{
    m_Devices.clear();
    m_Queue.clear();
    m_Claims.clear();
    m_OnScreenControls.clear();
    m_HasPrimaryFinger = false;
    m_OnScreenGamepadId = 0;
    m_OnScreenGamepadUsers = 0;
    m_AllDirty = true;
}

void InputSystem::Register(InputActionAsset* asset)
{
    if (asset && std::find(m_Assets.begin(), m_Assets.end(), asset) == m_Assets.end())
        m_Assets.push_back(asset);
}

void InputSystem::Unregister(InputActionAsset* asset)
{
    const auto it = std::find(m_Assets.begin(), m_Assets.end(), asset);
    if (it == m_Assets.end())
        return;
    // Evaluate may be walking the list, so the slot is only emptied; Update erases it at its end.
    if (m_Updating)
        *it = nullptr;
    else
        m_Assets.erase(it);
}

} // namespace engine::input
