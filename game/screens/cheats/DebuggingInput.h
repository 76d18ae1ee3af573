#pragma once
// The developers' own two pad actions (asset "DebuggingInput", map "Debugging"): a right-stick press for the
// performance overlay and a left-stick press for the debug-command menu. Each wrapper parses its own copy of
// the asset text held in the program; a missing map or action throws when it is made.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/InputCallbackContext.h"

namespace engine::input {
class InputAction;
class InputActionAsset;
class InputActionMap;
} // namespace engine::input

namespace durnhold {

class DebuggingInput {
public:
    using InputAction = engine::input::InputAction;
    using CallbackContext = engine::input::InputCallbackContext;

    static const std::string_view AssetJson;

    class IDebuggingActions {
    public:
        virtual ~IDebuggingActions() = default;
        virtual void OnOpenPerformanceOverlay(const CallbackContext& context) = 0;
        virtual void OnOpenRadialMenu(const CallbackContext& context) = 0;
    };

    DebuggingInput();
    ~DebuggingInput();
    DebuggingInput(const DebuggingInput&) = delete;
    DebuggingInput& operator=(const DebuggingInput&) = delete;

    engine::input::InputActionAsset& asset() const { return *m_Asset; }
    void Enable();
    void Disable();
    // Destroys the asset copy; every later call but the destructor is a fault of the caller.
    void Dispose();
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    const std::vector<InputAction*>& Actions() const;

    struct DebuggingActions {
        DebuggingInput* m_Wrapper;
        InputAction& OpenPerformanceOverlay() const { return *m_Wrapper->m_OpenPerformanceOverlay; }
        InputAction& OpenRadialMenu() const { return *m_Wrapper->m_OpenRadialMenu; }
        engine::input::InputActionMap& Get() const { return *m_Wrapper->m_Debugging; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        // Subscribes both handlers to the started, performed and canceled phases of their actions, once.
        void AddCallbacks(IDebuggingActions* instance) const;
        void RemoveCallbacks(IDebuggingActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IDebuggingActions* instance) const;

    private:
        void Subscribe(IDebuggingActions* instance, bool add) const;
    };
    DebuggingActions Debugging() { return DebuggingActions{this}; }

private:
    std::unique_ptr<engine::input::InputActionAsset> m_Asset;
    engine::input::InputActionMap* m_Debugging = nullptr;
    InputAction* m_OpenPerformanceOverlay = nullptr;
    InputAction* m_OpenRadialMenu = nullptr;
    std::vector<IDebuggingActions*> m_Receivers;
};

} // namespace durnhold
