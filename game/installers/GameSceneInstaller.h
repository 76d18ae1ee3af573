#pragma once
// The game scene's last installer: the descriptions of the shop's abilities, each from its asset. The two
// dash descriptions share one type and are told apart by id ("Up" and "Down"). The list grows with the
// shop's abilities.
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"
#include "game/abilities/shop/DashDownDescription.h"
#include "game/abilities/shop/RocketDescription.h"
#include "game/abilities/shop/SeismicGeneratorShopAbilityDescription.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"

namespace durnhold {

class GameSceneInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(GameSceneInstaller)

    TeslaCoilAbilityDescription* TeslaCoil = nullptr;
    SeismicGeneratorShopAbilityDescription* SeismicGenerator = nullptr;
    DashDownDescription* DashDown = nullptr;
    DashDownDescription* DashUp = nullptr;
    RocketDescription* Rocket = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("TeslaCoil", TeslaCoil);
        v("SeismicGenerator", SeismicGenerator);
        v("DashDown", DashDown);
        v("DashUp", DashUp);
        v("Rocket", Rocket);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
