#pragma once
// Puts the player's stored key bindings on the actions when the game starts, before the key-binding window
// was ever opened: binding 0 of every gameplay and navigation action whose name followed by "0" is stored.
// Lives under the porting root, so it runs once per process.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace engine::input {
class IInputActionCollection;
}

namespace durnhold {

class NavigationInputSystemHandler;
class PlayerInputSystemHandler;

class BindingPrefsApplied final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BindingPrefsApplied)

    void Inject(PlayerInputSystemHandler* input, NavigationInputSystemHandler* navigation)
    {
        Input = input;
        Navigation = navigation;
    }

    template <class V>
    void Describe(V&)
    {
    }

    PlayerInputSystemHandler* Input = nullptr;
    NavigationInputSystemHandler* Navigation = nullptr;

    // Binding 0 of each action of the set from its stored key, where one is stored; the count applied.
    static int Apply(engine::input::IInputActionCollection& actions);

protected:
    void OnStarted() override;
};

} // namespace durnhold
