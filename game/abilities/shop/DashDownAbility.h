#pragma once
// The dash down: the Spider hangs on a hook thrown into the wall below and drops, then slides on down.
#include "engine/di/Container.h"
#include "game/abilities/shop/DashAbility.h"

namespace durnhold {

class DashDownAbility final : public DashAbility {
public:
    DashDownAbility();
    void Inject(engine::di::Id<"Down", DashDownDescription&> description, CameraEntity& camera);
};

} // namespace durnhold
