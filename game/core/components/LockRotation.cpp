/*
 * Holds its object's angle at zero by overwriting it in every update.
 */
#include "game/core/components/LockRotation.h"

#include "engine/core/SceneObject.h"

namespace durnhold {

void LockRotation::OnUpdate() { Owner().SetRotation(0.0f); }

} // namespace durnhold
