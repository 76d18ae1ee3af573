/*
 * Sets up the shared DashAbility for a straight climb, with both rays 5 units long, and passes the
 * injected description on.
 */
#include "game/abilities/shop/DashUpAbility.h"

namespace durnhold {

DashUpAbility::DashUpAbility()
    : DashAbility(Constants{{0.0f, 1.0f}, /*RayStart*/ 1.0f, /*AirRayLength*/ 5.0f, /*WallRayLength*/ 5.0f, /*IsDown*/ false,
                            "DashUpAbility"})
{
}

void DashUpAbility::Inject(engine::di::Id<"Up", DashDownDescription&> description, CameraEntity& camera)
{
    InjectDescription(description, camera);
}

} // namespace durnhold
