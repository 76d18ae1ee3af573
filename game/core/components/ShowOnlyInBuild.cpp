/*
 * Switches its object off on creation, whatever the three store flags say.
 */
#include "game/core/components/ShowOnlyInBuild.h"

#include "engine/core/SceneObject.h"

namespace durnhold {

void ShowOnlyInBuild::OnCreated() { Owner().SetActive(false); }

} // namespace durnhold
