/*
 * Binds each shop ability description to the asset its field points at. Every field passes through
 * Described first, so a missing asset costs one log line and yields an empty description, and the
 * type still resolves.
 */
#include "game/installers/GameSceneInstaller.h"

#include "engine/di/Container.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
// The description, or (with one line naming the field) an empty one: the ability is there and powers nothing.
template <class T>
T& Described(T* description, const char* field)
{
    if (description)
        return *description;
    Log::e(std::string("GameSceneInstaller: field '") + field + "': missing, its shop ability does nothing");
    // One object per type T, not per field: if DashDown and DashUp are both missing, the "Down"
    // and "Up" bindings share this same instance.
    static T empty; // no registry holds it
    return empty;
}
} // namespace

void GameSceneInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    container.Bind<TeslaCoilAbilityDescription>().FromExisting(&Described(TeslaCoil, "TeslaCoil"));
    container.Bind<SeismicGeneratorShopAbilityDescription>().FromExisting(&Described(SeismicGenerator, "SeismicGenerator"));
    container.Bind<ShockWaveAbilityDescription>().FromExisting(&Described(ShockWave, "ShockWave"));
    container.Bind<ExplosiveMiningAbilityDescription>().FromExisting(&Described(ExplosiveMining, "ExplosiveMining"));
    container.Bind<DungeonScannerAbilityDescription>().FromExisting(&Described(Scanner, "Scanner"));
    container.Bind<EnergyConnectionDescription>().FromExisting(&Described(EnergyConnection, "EnergyConnection"));
    // Both dash bindings have the same type, so the id is what keeps them apart; a request has to
    // name it.
    container.Bind<DashDownDescription>().WithId("Down").FromExisting(&Described(DashDown, "DashDown"));
    container.Bind<DashDownDescription>().WithId("Up").FromExisting(&Described(DashUp, "DashUp"));
    container.Bind<RocketDescription>().FromExisting(&Described(Rocket, "Rocket"));
}

} // namespace durnhold
