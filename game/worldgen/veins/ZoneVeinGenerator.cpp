/*
 * Each Prepare call picks a generator by vein type and lets it write into the zone's shared
 * Clusters list. Generators are made on demand and kept in m_ClusterZoneGenerator, each taking the
 * next seed, so the order of first use decides which seed a generator gets.
 */
#include "game/worldgen/veins/ZoneVeinGenerator.h"

#include "game/worldgen/veins/ResourcesLevelCluster.h"
#include "game/worldgen/veins/VoidLevelCluster.h"

namespace durnhold {

ZoneVeinGenerator::ZoneVeinGenerator(const ZoneDescription* zone, GizmosRender* render, std::uint64_t seed)
    : Zone(zone), Render(render), m_Seeds(seed)
{
}

ZoneVeinGenerator::~ZoneVeinGenerator() = default;

// Both callers hold m_Lock, which keeps the two draws of one seed together.
std::uint64_t ZoneVeinGenerator::NextSeed() { return (static_cast<std::uint64_t>(m_Seeds.NextUInt()) << 32) | m_Seeds.NextUInt(); }

IZoneCluster& ZoneVeinGenerator::GetCluster(const LevelResourceData&)
{
    std::lock_guard lock(m_Lock);
    if (!m_Resources) {
        auto made = std::make_unique<ResourcesLevelCluster>(Zone, Render, NextSeed());
        // The plain pointer is taken before the move empties made. It stays valid as the vector
        // grows, since only the unique_ptrs are relocated, not the generator.
        m_Resources = made.get();
        m_ClusterZoneGenerator.push_back(std::move(made));
    }
    return *m_Resources;
}

IZoneCluster& ZoneVeinGenerator::GetCluster(const LevelVoidData&)
{
    std::lock_guard lock(m_Lock);
    m_ClusterZoneGenerator.push_back(std::make_unique<VoidLevelCluster>(Zone, Render, NextSeed()));
    return *m_ClusterZoneGenerator.back();
}

void ZoneVeinGenerator::Prepare(const std::vector<engine::Vec3Int>& cells, const LevelResourceData& vein, std::string_view zoneName)
{
    GetCluster(vein).Prepare(cells, vein, Clusters, zoneName);
}

void ZoneVeinGenerator::Prepare(const std::vector<engine::Vec3Int>& cells, const LevelVoidData& vein, std::string_view zoneName)
{
    GetCluster(vein).Prepare(cells, vein, Clusters, zoneName);
}

} // namespace durnhold
