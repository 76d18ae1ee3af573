#pragma once
// The dash up: the Spider leaps up the wall, then slides on up.
#include "engine/di/Container.h"
#include "game/abilities/shop/DashAbility.h"

namespace durnhold {

class DashUpAbility final : public DashAbility {
public:
    DashUpAbility();
    void Inject(engine::di::Id<"Up", DashDownDescription&> description, CameraEntity& camera);
};

} // namespace durnhold
