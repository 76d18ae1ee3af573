/*
 * Sets up the shared DashAbility for a straight drop, with a 15-unit wall ray, and passes the
 * injected description on to it.
 */
#include "game/abilities/shop/DashDownAbility.h"

namespace durnhold {

DashDownAbility::DashDownAbility()
    : DashAbility(Constants{{0.0f, -1.0f}, /*RayStart*/ 2.0f, /*AirRayLength*/ 5.0f, /*WallRayLength*/ 15.0f, /*IsDown*/ true,
                            "DashDownAbility"})
{
}

void DashDownAbility::Inject(engine::di::Id<"Down", DashDownDescription&> description, CameraEntity& camera)
{
    InjectDescription(description, camera);
}

} // namespace durnhold
