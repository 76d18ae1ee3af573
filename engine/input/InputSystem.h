#pragma once
// The devices and the delivery of input: sources queue control values and touches, and Update applies them
// one by one, after each letting every enabled action of every registered asset react (assets in the order
// they were made, then map by map, action by action), so a press and release within one frame still give
// their callbacks, and which action hears a press first never depends on timing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/IOnScreenControl.h"
#include "engine/input/InputControlPath.h"

namespace engine::input {

class InputActionAsset;
class InputDevice;
class InputRebindingOperation;

enum class InputDeviceChange { Added, Removed };

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The process-wide system the game's actions use.
    static InputSystem& Main();

    InputDevice& AddDevice(DeviceLayout layout, std::string displayName, std::string manufacturer = {});
    // Adds a device made ahead of time (its id is given here), for a caller whose device must arrive in the
    // middle of play without a heap allocation.
    InputDevice& AddDevice(std::unique_ptr<InputDevice> device);
    // Actions the device was driving see its controls at rest at the next update.
    void RemoveDevice(int deviceId);
    InputDevice* FindDevice(int deviceId) const;
    InputDevice* FirstDevice(DeviceLayout layout) const;
    const std::vector<std::unique_ptr<InputDevice>>& Devices() const { return m_Devices; }

    // A new value for one control of a device; applied at the next Update (or later in the running one).
    void QueueValue(int deviceId, std::uint16_t control, Vec2 value);
    // The same for the first device of the path's layout; false when there is none or the control is read-only.
    bool QueueValue(const InputControlPath& path, Vec2 value);
    // position: screen pixels, bottom-left origin.
    void QueueTouch(TouchPhase phase, std::int64_t finger, Vec2 position);
    void Update();
    std::uint64_t UpdateCount() const { return m_UpdateCount; }
    // The first keyboard's key (an SDL scancode) went down during the latest update: once per frame.
    bool KeyWentDown(std::uint16_t scancode) const;
    // The first keyboard's key (an SDL scancode) is held now; false without a keyboard.
    bool KeyHeld(std::uint16_t scancode) const;

    // The gamepad that on-screen controls write to; added with the first user, removed after the last.
    InputDevice& AcquireOnScreenGamepad();
    void ReleaseOnScreenGamepad();
    static constexpr const char* OnScreenGamepadName = "OnScreenGamepad";
    void AddOnScreenControl(IOnScreenControl* control);
    void RemoveOnScreenControl(IOnScreenControl* control);

    // Drops every device, queued input and touch claim; registered assets stay (tests, restarts).
    void Reset();

    Event<InputDevice&, InputDeviceChange> OnDeviceChange;
    // Text typed on a keyboard, as UTF-8, when it is typed; a backspace (repeats included) comes as "\b".
    Event<std::string_view> OnTextInput;

    // For actions and assets.
    void Register(InputActionAsset* asset);
    void Unregister(InputActionAsset* asset);
    void MarkDirty() { m_AllDirty = true; }
    void MarkPending() { m_Pending = true; }
    // Interactive rebindings hear every control value applied while they listen.
    void AddRebinding(InputRebindingOperation* operation);
    void RemoveRebinding(InputRebindingOperation* operation);
    size_t ListeningRebindings() const;

private:
    struct QueuedInput {
        enum class Kind : std::uint8_t { Value, Touch } kind = Kind::Value;
        TouchPhase phase = TouchPhase::Began;
        std::uint16_t control = 0;
        int deviceId = 0;
        std::int64_t finger = 0;
        Vec2 value{};
    };
    struct FingerClaim {
        std::int64_t finger;
        IOnScreenControl* control;
    };

    void Apply(const QueuedInput& input);
    void ApplyTouch(const QueuedInput& input);
    void Evaluate(unsigned layoutMask);

    std::vector<std::unique_ptr<InputDevice>> m_Devices;
    std::vector<InputActionAsset*> m_Assets; // creation order; a slot is nulled while an update runs
    std::vector<QueuedInput> m_Queue;
    std::vector<IOnScreenControl*> m_OnScreenControls;
    std::vector<InputRebindingOperation*> m_Rebindings; // a slot is nulled when one stops while they are told
    bool m_TellingRebindings = false;
    std::vector<FingerClaim> m_Claims;
    std::int64_t m_PrimaryFinger = -1;
    bool m_HasPrimaryFinger = false;
    int m_NextDeviceId = 1;
    int m_OnScreenGamepadId = 0;
    int m_OnScreenGamepadUsers = 0;
    bool m_AllDirty = false;
    bool m_Pending = false;
    bool m_Updating = false;
    std::uint64_t m_UpdateCount = 0;
};

} // namespace engine::input
