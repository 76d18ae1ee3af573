#pragma once
// The hero's 21 ability slots in their fixed order, and how to make and inject the ability of each. The
// abilities live above the hero service, so the composition fills the table and the service makes them from
// it; a slot whose ability is not built yet stays empty and the service skips it.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/IPlayerAbility.h"

namespace durnhold {

enum class PlayerAbilitySlot : std::size_t {
    BombAbility,
    UnitDrillingEntity,
    PlayerDraggingWalletEntity,
    RocketAbility,
    DashDownAbility,
    DashUpAbility,
    ResourceHooverEntity,
    ResourceRadarEntity,
    SeismicGeneratorAbility,
    HeroDashEntity,
    ExplosiveMiningAbility,
    ShockWaveAbility,
    SeismicGeneratorShopAbility,
    DungeonScannerAbility,
    TeslaCoilAbility,
    CascadingSaluteEntity,
    DocStationAbility,
    DronesAbility,
    MinefieldEntity,
    EnergyConnectionAbility,
    ReplicatorsAbility,
};

class PlayerAbilityTable {
public:
    static constexpr std::size_t Count = 21;

    struct Entry {
        std::function<std::unique_ptr<IPlayerAbility>()> Make;
        // Fills the made ability's injected members through the scene's container.
        std::function<void(IPlayerAbility&, InjectedCreatingPrefabsFactory&)> Inject;
        explicit operator bool() const { return static_cast<bool>(Make); }
    };

    // The slot's ability is a T, made with make.
    template <class T>
    void Set(PlayerAbilitySlot slot, std::function<std::unique_ptr<T>()> make)
    {
        Entry& entry = m_Entries[static_cast<std::size_t>(slot)];
        entry.Make = [make = std::move(make)]() -> std::unique_ptr<IPlayerAbility> { return make(); };
        entry.Inject = [](IPlayerAbility& ability, InjectedCreatingPrefabsFactory& factory) { factory.Inject(static_cast<T&>(ability)); };
    }
    template <class T>
    void Set(PlayerAbilitySlot slot)
    {
        Set<T>(slot, [] { return std::make_unique<T>(); });
    }

    const Entry& operator[](std::size_t index) const { return m_Entries.at(index); }

private:
    std::array<Entry, Count> m_Entries;
};

} // namespace durnhold
