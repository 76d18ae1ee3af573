#pragma once
// The veins of one zone: its cluster list and its cluster generators. All resource veins of the zone share
// one resource generator (so veins of one resource share their ore count); every void vein gets its own.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/worldgen/veins/ClusterData.h"
#include "game/worldgen/veins/IZoneCluster.h"

namespace durnhold {

class GizmosRender;
class LevelResourceData;
class LevelVoidData;
class ResourcesLevelCluster;
class ZoneDescription;

class ZoneVeinGenerator {
public:
    ZoneVeinGenerator(const ZoneDescription* zone, GizmosRender* render, std::uint64_t seed);
    ~ZoneVeinGenerator();

    const ZoneDescription* Zone = nullptr;
    GizmosRender* Render = nullptr;
    std::vector<ClusterData> Clusters; // every cluster of the zone, in creation order

    void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelResourceData& vein, std::string_view zoneName);
    void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelVoidData& vein, std::string_view zoneName);

private:
    IZoneCluster& GetCluster(const LevelResourceData& vein);
    IZoneCluster& GetCluster(const LevelVoidData& vein);
    std::uint64_t NextSeed();

    std::mutex m_Lock; // guards the cluster generators
    engine::Random m_Seeds; // one seed per cluster generator, in creation order
    std::vector<std::unique_ptr<IZoneCluster>> m_ClusterZoneGenerator;
    ResourcesLevelCluster* m_Resources = nullptr;
};

} // namespace durnhold
