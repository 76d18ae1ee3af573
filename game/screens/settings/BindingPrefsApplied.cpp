/*
 * Copies stored key paths from the preference store onto the actions at start. OnStarted runs the
 * same Apply over the gameplay set and the navigation set, skipping a handler that was not
 * injected.
 */
#include "game/screens/settings/BindingPrefsApplied.h"

#include "engine/input/IInputActionCollection.h"
#include "engine/input/InputAction.h"
#include "engine/storage/PreferenceStore.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/screens/settings/BindingOption.h"

namespace durnhold {

int BindingPrefsApplied::Apply(engine::input::IInputActionCollection& actions)
{
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    int applied = 0;
    for (engine::input::InputAction* action : actions.Actions()) {
        // Actions without a binding at BindingIndex have nothing to override.
        if (!action || action->Bindings().size() <= BindingOption::BindingIndex)
            continue;
        // The key comes from BindingOption, so reading here and the rows of the binding window
        // agree on its form.
        const std::string key = BindingOption::PrefsKey(*action);
        // A stored path that names no control is reported by the action and leaves the binding as it was.
        if (prefs.HasKey(key) && action->ApplyBindingOverride(BindingOption::BindingIndex, prefs.GetString(key)))
            ++applied;
    }
    return applied;
}

void BindingPrefsApplied::OnStarted()
{
    if (Input)
        Apply(Input->InternalInput());
    if (Navigation)
        Apply(Navigation->Input());
}

} // namespace durnhold
