/*
 * Runs once on start: if the chosen profile is past the end of the game, it resolves each listed
 * entry to an object, searches that object's components by type name and destroys the first match.
 */
#include "game/wall/core/EndgameComponentRemove.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void EndgameComponentRemove::OnStarted()
{
    const ProfileEntity* profile = m_Container ? m_Container->ChooseEntity.get() : nullptr;
    if (!profile || !profile->IsEndGame)
        return;
    for (size_t i = 0; i < Components.size(); ++i) {
        const ComponentEntry& entry = Components[i];
        engine::SceneObject* object = engine::ui::PersistentCall::Resolve(Owner(), entry.Object);
        engine::Component* found = nullptr;
        // Only Describable components have a type name to compare. One already marked destroyed is
        // passed over, so it cannot hide a live one of the same type behind it.
        if (object)
            for (const auto& component : object->Components())
                if (auto* fields = dynamic_cast<engine::assets::Describable*>(component.get());
                    fields && !component->IsDestroyed() && fields->TypeName() == entry.Component) {
                    found = component.get();
                    break;
                }
        if (!found) {
            Log::w(fmt::format("EndgameComponentRemove on \"{}\": field 'Components[{}]': no {} at \"{}\", skipped", Owner().Name(), i,
                               entry.Component, entry.Object));
            continue;
        }
        // Destroyed only after the search loop has ended, so the component list is not changed
        // while it is being walked.
        found->Owner().OwnerScene().Destroy(*found);
    }
}

} // namespace durnhold
