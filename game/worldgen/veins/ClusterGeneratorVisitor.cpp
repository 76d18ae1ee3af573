/*
 * Hands each vein to the generator of its zone, creating that generator with its own seed when the
 * zone first appears.
 */
#include "game/worldgen/veins/ClusterGeneratorVisitor.h"

#include "game/worldgen/veins/ZoneVeinGenerator.h"

namespace durnhold {

ClusterGeneratorVisitor::ClusterGeneratorVisitor(engine::Vec3Int enterPoint, std::uint64_t seed, GizmosRender* render)
    : EnterPoint(enterPoint), Render(render), m_Seeds(seed)
{
}

ClusterGeneratorVisitor::~ClusterGeneratorVisitor() = default;

// The lock covers the lookup, not later use of the returned list, so finish preparing a zone
// before reading its clusters. Asking for an unknown zone creates no generator and draws no seed.
const std::vector<ClusterData>& ClusterGeneratorVisitor::operator[](const ZoneDescription* zone) const
{
    static const std::vector<ClusterData> none;
    std::lock_guard lock(m_Lock);
    auto it = m_Generators.find(zone);
    return it == m_Generators.end() ? none : it->second->Clusters;
}

ZoneVeinGenerator& ClusterGeneratorVisitor::GeneratorFor(const ZoneDescription* zone)
{
    // The lock also covers the draws from m_Seeds. They happen only for a new zone, so preparing a
    // known one again leaves the seeds of later zones unchanged.
    std::lock_guard lock(m_Lock);
    auto& slot = m_Generators[zone];
    if (!slot) {
        const std::uint64_t seed = (static_cast<std::uint64_t>(m_Seeds.NextUInt()) << 32) | m_Seeds.NextUInt();
        slot = std::make_unique<ZoneVeinGenerator>(zone, Render, seed);
    }
    return *slot;
}

void ClusterGeneratorVisitor::Prepare(const std::vector<engine::Vec3Int>& cells, const LevelResourceData& vein,
                                      const ZoneDescription* zone, std::string_view zoneName)
{
    // The lock is already released here, so different zones can grow veins in parallel; calls for
    // the same zone are not serialized.
    GeneratorFor(zone).Prepare(cells, vein, zoneName);
}

void ClusterGeneratorVisitor::Prepare(const std::vector<engine::Vec3Int>& cells, const LevelVoidData& vein,
                                      const ZoneDescription* zone, std::string_view zoneName)
{
    GeneratorFor(zone).Prepare(cells, vein, zoneName);
}

} // namespace durnhold
