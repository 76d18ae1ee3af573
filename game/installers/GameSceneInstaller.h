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
#include "game/abilities/shop/ShockWaveAbilityDescription.h"
#include "game/abilities/shop/ExplosiveMiningAbilityDescription.h"
#include "game/abilities/shop/DungeonScannerAbilityDescription.h"
#include "game/abilities/shop/EnergyConnectionDescription.h"

namespace durnhold {

class GameSceneInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(GameSceneInstaller)

    TeslaCoilAbilityDescription* TeslaCoil = nullptr;
    SeismicGeneratorShopAbilityDescription* SeismicGenerator = nullptr;
    ShockWaveAbilityDescription* ShockWave = nullptr;
    ExplosiveMiningAbilityDescription* ExplosiveMining = nullptr;
    DungeonScannerAbilityDescription* Scanner = nullptr;
    EnergyConnectionDescription* EnergyConnection = nullptr;
    DashDownDescription* DashDown = nullptr;
    DashDownDescription* DashUp = nullptr;
    RocketDescription* Rocket = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("TeslaCoil", TeslaCoil);
        v("SeismicGenerator", SeismicGenerator);
        v("ShockWave", ShockWave);
        v("ExplosiveMining", ExplosiveMining);
        v("Scanner", Scanner);
        v("EnergyConnection", EnergyConnection);
        v("DashDown", DashDown);
        v("DashUp", DashUp);
        v("Rocket", Rocket);
    }

    void InstallBindings(engine::di::Container& container, engine::Scene* scene) override;
};

} // namespace durnhold
