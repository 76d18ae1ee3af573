#pragma once
// The seeding and growth shared by the vein kinds: seed VeinsCount clusters at least
// MinimalDistanceBetweenVeins apart and clear of the zone's earlier clusters, then grow them pass by pass
// until the kind says the vein is done. The kinds supply how a cluster starts and grows.
//
// All draws come from two sources seeded once from the generator's seed: Random for seed picks and box
// steps, and a second stream for the coins and ore draws. Reseeding from the clock before every attempt
// would replay the same refused pick for a whole millisecond, lowering the seed distance without trying
// another cell, and would make a seeded world impossible to reproduce.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/log/Log.h"
#include "game/core/utils/BoundsIntExtensions.h"
#include "game/core/utils/CollectionsExtensions.h"
#include "game/worldgen/veins/CellMask.h"
#include "game/worldgen/veins/IZoneCluster.h"

namespace durnhold {

class GizmosRender;
class ZoneDescription;

template <class T>
class LevelCluster : public IZoneCluster {
public:
    static constexpr int MinBlocksCountForGeneration = 40;

    const ZoneDescription* Description = nullptr; // the zone
    GizmosRender* Render = nullptr;               // none during world generation
    engine::Random Random;                        // seed picks and box steps

    LevelCluster(const ZoneDescription* zone, GizmosRender* render, std::uint64_t seed)
        : Description(zone), Render(render), Random(seed), m_Fresh(Random.Derive())
    {
    }

    // Failures inside (a reversed draw range, a cell outside a grid) are logged with their text and the
    // vein gets no clusters; the zone's other veins go on.
    void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelVeinData& vein, std::vector<ClusterData>& zoneClusters,
                 std::string_view zoneName) final
    {
        const T* typed = dynamic_cast<const T*>(&vein);
        if (!typed) {
            Log::e(vein.ToString() + " is not a vein of this cluster generator");
            return;
        }
        try {
            PrepareVein(cells, *typed, zoneClusters);
        } catch (const std::exception& e) {
            Log::e(e.what());
        }
    }

protected:
    // A new cluster holds its seed (ore count 0).
    virtual void PrepareCreatedCluster(const T& vein, ClusterData& cluster) = 0;
    virtual void ContinuePrepareCluster(ClusterData& cluster, const T& vein, const CellMask& available, int growthPass) = 0;
    virtual bool CanPrepareClusters(const T& vein) = 0;

    // Whether a cell may be taken: always for a single vein, else a fair coin.
    virtual bool GetCanSetBlock(const T& vein) { return vein.VeinsCount == 1 || Coin(); }

    bool Coin() { return (m_Fresh.NextUInt() & 1u) != 0; }
    engine::Random& Fresh() { return m_Fresh; }

    // Membership of a cell in a cluster of the current preparation.
    bool InCluster(const ClusterData& cluster, int x, int y) const
    {
        if (!m_Available.InBox(x, y))
            return false;
        const std::uint32_t owner = m_Owner[m_Available.Index(x, y)];
        if (owner == 0)
            return false;
        if (owner == static_cast<std::uint32_t>(cluster.Id) + 1)
            return true;
        // Another cluster of the vein took the cell last; clusters rarely overlap, so scan.
        for (const auto& c : cluster.ResourcePosition)
            if (c.x == x && c.y == y)
                return true;
        return false;
    }
    // Four-neighbour contact with the cluster.
    bool NextToCluster(const ClusterData& cluster, int x, int y) const
    {
        return InCluster(cluster, x - 1, y) || InCluster(cluster, x + 1, y) || InCluster(cluster, x, y - 1) ||
               InCluster(cluster, x, y + 1) || InCluster(cluster, x, y);
    }
    void AddCell(ClusterData& cluster, engine::Vec3Int cell, int count)
    {
        cluster.ResourcePosition.push_back(cell);
        cluster.ResourceCount.push_back(count);
        if (m_Available.InBox(cell.x, cell.y))
            m_Owner[m_Available.Index(cell.x, cell.y)] = static_cast<std::uint32_t>(cluster.Id) + 1;
    }
    // A random box step with x and y each in {-1, 0, 1}.
    engine::Vec3Int RandomStep() { return {Random.RangeChecked(-1, 2), Random.RangeChecked(-1, 2), 0}; }

private:
    // The seeding candidates: uniform picks and removals in constant time. A uniform pick from the set is
    // what a shuffle followed by a uniform pick gives, without reordering the list on every attempt.
    class Candidates {
    public:
        Candidates(const std::vector<engine::Vec3Int>& cells, const CellMask& mask) : m_Mask(mask), m_Slot(mask.Area(), -1)
        {
            m_Cells.reserve(cells.size());
            for (const auto& c : cells)
                if (m_Slot[mask.Index(c.x, c.y)] < 0) {
                    m_Slot[mask.Index(c.x, c.y)] = static_cast<int>(m_Cells.size());
                    m_Cells.push_back(c);
                }
        }
        bool Empty() const { return m_Cells.empty(); }
        int Count() const { return static_cast<int>(m_Cells.size()); }
        engine::Vec3Int At(int i) const { return m_Cells.at(static_cast<size_t>(i)); }
        void Remove(engine::Vec3Int c)
        {
            if (!m_Mask.InBox(c.x, c.y))
                return;
            const size_t slot = m_Mask.Index(c.x, c.y);
            const int at = m_Slot[slot];
            if (at < 0)
                return;
            const engine::Vec3Int last = m_Cells.back();
            m_Cells[static_cast<size_t>(at)] = last;
            m_Slot[m_Mask.Index(last.x, last.y)] = at;
            m_Cells.pop_back();
            m_Slot[slot] = -1;
        }

    private:
        const CellMask& m_Mask;
        std::vector<int> m_Slot;
        std::vector<engine::Vec3Int> m_Cells;
    };

    void PrepareVein(const std::vector<engine::Vec3Int>& cells, const T& vein, std::vector<ClusterData>& zoneClusters)
    {
        if (static_cast<long long>(cells.size()) < MinBlocksCountForGeneration || vein.VeinsCount <= 0)
            return;
        m_Available = CellMask(cells);
        m_Owner.assign(m_Available.Area(), 0);

        std::vector<ClusterData> created;
        Candidates candidates(cells, m_Available);
        int dist = vein.MinimalDistanceBetweenVeins;
        RebuildRefused(dist, created, zoneClusters);
        const long long maxFailures = static_cast<long long>(vein.VeinsCount) * 10000;
        long long failures = 0;
        while (static_cast<long long>(created.size()) < vein.VeinsCount) {
            const engine::Vec3Int p = candidates.Empty() ? cells.at(static_cast<size_t>(Random.Next(static_cast<int>(cells.size()))))
                                                         : candidates.At(Random.Next(candidates.Count()));
            if (TryCreateCluster(p, dist, vein, created)) {
                ForKeepOut(p, dist, [&](int x, int y) { candidates.Remove({x, y, 0}); });
                continue;
            }
            ++failures;
            if (failures >= maxFailures)
                break;
            if (failures % 3000 == 0) {
                if (--dist < 0)
                    break;
                RebuildRefused(dist, created, zoneClusters);
            }
        }

        // No cluster means nothing can grow: a pass would count no step and never end.
        if (!created.empty()) {
            std::vector<ClusterData*> order;
            order.reserve(created.size());
            for (auto& c : created)
                order.push_back(&c);
            const long long maxSteps = static_cast<long long>(vein.VeinsCount) * 1000;
            long long steps = 0;
            int growthPass = 0;
            bool done = false;
            while (!done && CanPrepareClusters(vein)) {
                CollectionsExtensions::Randomize(order, &m_Fresh);
                for (ClusterData* cluster : order) {
                    ContinuePrepareCluster(*cluster, vein, m_Available, growthPass);
                    if (!CanPrepareClusters(vein)) {
                        done = true;
                        break;
                    }
                    ++steps;
                }
                ++growthPass;
                if (steps > maxSteps)
                    break;
            }
        }
        for (auto& c : created)
            zoneClusters.push_back(std::move(c));
    }

    // A seed is refused closer than dist to a seed of this vein (equal distance accepted) or inside the box of
    // one of the zone's earlier clusters. Seeding makes up to VeinsCount x 10000 attempts, so instead of
    // testing every cluster on each attempt the refused cells are kept in a table, updated when a seed is
    // added and rebuilt when dist is lowered: the same answers at a lookup's cost.
    void RebuildRefused(int dist, const std::vector<ClusterData>& created, const std::vector<ClusterData>& zoneClusters)
    {
        m_Refused.assign(m_Available.Area(), 0);
        for (const auto& c : zoneClusters) {
            const engine::Vec3Int lo = c.ClusterBounds.Min(), hi = c.ClusterBounds.Max();
            for (int x = std::max(lo.x, m_Available.MinX()); x <= std::min(hi.x, m_Available.MaxX()); ++x)
                for (int y = std::max(lo.y, m_Available.MinY()); y <= std::min(hi.y, m_Available.MaxY()); ++y)
                    m_Refused[m_Available.Index(x, y)] = 1;
        }
        for (const auto& c : created)
            RefuseAround(c.ClusterBounds.position, dist);
    }
    void RefuseAround(engine::Vec3Int seed, int dist)
    {
        ForKeepOut(seed, dist, [&](int x, int y) { m_Refused[m_Available.Index(x, y)] = 1; });
    }
    // Visits the lattice points closer than dist to the seed, clipped to the zone's box: cells outside it
    // are neither candidates nor refusable, and a distance far beyond the zone would otherwise walk (or
    // list) millions of points for every seed.
    template <class Visit>
    void ForKeepOut(engine::Vec3Int seed, int dist, Visit visit) const
    {
        if (dist <= 0)
            return;
        const long long limit = static_cast<long long>(dist) * dist;
        const long long x0 = std::max<long long>(static_cast<long long>(seed.x) - dist, m_Available.MinX());
        const long long x1 = std::min<long long>(static_cast<long long>(seed.x) + dist, m_Available.MaxX());
        const long long y0 = std::max<long long>(static_cast<long long>(seed.y) - dist, m_Available.MinY());
        const long long y1 = std::min<long long>(static_cast<long long>(seed.y) + dist, m_Available.MaxY());
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y) {
                const long long dx = x - seed.x, dy = y - seed.y;
                if (dx * dx + dy * dy < limit)
                    visit(static_cast<int>(x), static_cast<int>(y));
            }
    }

    bool TryCreateCluster(engine::Vec3Int p, int dist, const T& vein, std::vector<ClusterData>& created)
    {
        if (m_Refused[m_Available.Index(p.x, p.y)])
            return false;
        ClusterData& cluster = created.emplace_back();
        cluster.Id = static_cast<int>(created.size()) - 1;
        cluster.ClusterBounds = engine::BoundsInt(p, {0, 0, 0});
        cluster.VeinData = &vein;
        RefuseAround(p, dist);
        while (!GetCanSetBlock(vein)) {
        }
        AddCell(cluster, p, 0);
        PrepareCreatedCluster(vein, cluster);
        return true;
    }

    engine::Random m_Fresh;
    CellMask m_Available;
    std::vector<std::uint32_t> m_Owner; // per cell of the mask: Id + 1 of the last cluster that took it
    std::vector<std::uint8_t> m_Refused; // per cell of the mask: no seed may go there at the current distance
};

} // namespace durnhold
