#pragma once
// The cluster generator of one zone generation: one ZoneVeinGenerator per zone, created on first use.
// The seed makes a generation reproducible; each zone's generator draws its own seed from it in the order
// the zones are first prepared.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Random.h"
#include "game/worldgen/veins/IResourceClusterGenerator.h"

namespace durnhold {

class GizmosRender;
class ZoneVeinGenerator;

class ClusterGeneratorVisitor : public IResourceClusterGenerator {
public:
    ClusterGeneratorVisitor(engine::Vec3Int enterPoint, std::uint64_t seed, GizmosRender* render = nullptr);
    ~ClusterGeneratorVisitor() override;

    engine::Vec3Int EnterPoint; // the branch's entrance, z 0
    GizmosRender* Render = nullptr;

    const std::vector<ClusterData>& operator[](const ZoneDescription* zone) const override;
    void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelResourceData& vein, const ZoneDescription* zone,
                 std::string_view zoneName) override;
    void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelVoidData& vein, const ZoneDescription* zone,
                 std::string_view zoneName) override;

private:
    ZoneVeinGenerator& GeneratorFor(const ZoneDescription* zone);

    mutable std::mutex m_Lock; // guards Generators
    std::map<const ZoneDescription*, std::unique_ptr<ZoneVeinGenerator>> m_Generators;
    engine::Random m_Seeds;
};

} // namespace durnhold
