#pragma once
// Opens and closes the debug-command menu from the pad's left-stick press. This build has no way to open it:
// ShouldToggle answers false, so only Close ever acts (the overlay command closes the menu before it fires).
#include <memory>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class DebuggingInput;
class NavigationInputSystemHandler;
class PlayerInputSystemHandler;

class TriggerRadialMenu final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TriggerRadialMenu)

    static constexpr const char* RadialMenuName = "radial-menu";

    TriggerRadialMenu();
    ~TriggerRadialMenu() override;

    void Inject(PlayerInputSystemHandler* player, NavigationInputSystemHandler* navigation)
    {
        _playerInputSystemHandler = player;
        _navigationInputSystemHandler = navigation;
    }

    // The opening side: answers true only when the build settings enable cheats and the menu's action went
    // down; this build leaves the action unread, so it answers false.
    bool ShouldToggle() const;
    // Gives the game its controls back and hides the menu.
    void Close();
    bool IsOpen() const { return _enabled; }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    PlayerInputSystemHandler* _playerInputSystemHandler = nullptr;
    NavigationInputSystemHandler* _navigationInputSystemHandler = nullptr;
    std::unique_ptr<DebuggingInput> _debuggingInput;
    bool _enabled = false;
};

} // namespace durnhold
