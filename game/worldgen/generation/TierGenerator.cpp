#include "game/worldgen/generation/TierGenerator.h"

#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/log/Log.h"
#include "game/core/utils/CollectionsExtensions.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/generation/BiomeGenerator.h"
#include "game/worldgen/generation/RelicCandidates.h"
#include "game/worldgen/generation/StoryRoomGenerator.h"
#include "game/worldgen/settings/TierDescription.h"

namespace durnhold {
namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
bool EraseOne(std::vector<T>& list, const T& item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

std::string Rows(int lowest, int highest) { return std::to_string(lowest) + " to " + std::to_string(highest); }

// A relic of the list that is still in the pool: a few uniform picks first, then the list centre-out.
const DraggingRelicDescription* PickRelic(const std::vector<DraggingRelicDescription*>& relics,
                                          const std::vector<const DraggingRelicDescription*>& pool, size_t tries,
                                          engine::Random& random)
{
    for (size_t t = 0; t < tries && !relics.empty(); ++t) {
        const DraggingRelicDescription* pick = relics.at(static_cast<size_t>(random.Next(static_cast<int>(relics.size()))));
        if (pick && Contains(pool, pick))
            return pick;
    }
    const DraggingRelicDescription* found = nullptr;
    CollectionsExtensions::RubicFor(relics, [&](const DraggingRelicDescription* relic, int, int) {
        if (!found && relic && Contains(pool, relic))
            found = relic;
    });
    return found;
}

// One branch on its way through the tier's steps.
struct Slot {
    BiomeMetadata Branch;
    const LocationDescription* WowLocation = nullptr; // the wow location it was given
    const LocationDescription* WowRoom = nullptr;     // the wow room it was given
    bool Kept = true;                                 // it fits in the tier's rows
};

struct StorySlot {
    StoryRoomMetadata Room;
    bool Placed = false;
    bool Dropped = false;
};

class TierRun {
public:
    TierRun(const TierDescription& tier, bool down, const GenerationProfile& profile, std::vector<const LocationDescription*>& openWow,
            std::vector<const DraggingRelicDescription*>& pool, std::vector<const StoryLocationsHandler*>& runUsed, std::uint64_t seed)
        : m_Tier(tier), m_Down(down), m_Profile(profile), m_OpenWow(openWow), m_Pool(pool), m_RunUsed(runUsed), m_Random(seed),
          m_Forced(tier.Name == TierGenerator::ForcedTierName)
    {
    }

    TierMetadata Run()
    {
        m_Result.Name = m_Tier.Name;
        m_Result.Borders = m_Tier.Position;
        CollectWowContent();
        BuildBranches();
        CreateStoryRooms();
        ChooseStoryIndexes();
        GiveWowLocations();
        GiveWowRooms();
        Layout();
        PlaceZoneRelics();
        std::string names;
        for (const std::string& name : m_PlacedRelics)
            names += (names.empty() ? "" : ", ") + name;
        Log::i("Generated relics in " + m_Tier.Name + " " + names);
        return std::move(m_Result);
    }

private:
    // The first entry of a biome name decides its wow location and wow rooms, in list order.
    void CollectWowContent()
    {
        for (const BiomeSpawnSettings& entry : m_Tier.Biomes) {
            if (!entry.Biome)
                continue;
            if (entry.WowLocation)
                m_WowLocations.try_emplace(entry.Biome->Name, entry.WowLocation);
            if (!entry.WowRooms.empty())
                m_WowRooms.try_emplace(entry.Biome->Name, std::vector<const LocationDescription*>(entry.WowRooms.begin(), entry.WowRooms.end()));
        }
    }

    // Every attempt of every entry is one iteration of the parallel loop, so an entry of several
    // branches does not hold up the tier. Attempts are listed, seeded and kept in entry order.
    void BuildBranches()
    {
        std::vector<size_t> attempts; // the entry of each attempt
        for (size_t k = 0; k < m_Tier.Biomes.size(); ++k) {
            const BiomeSpawnSettings& entry = m_Tier.Biomes[k];
            if (entry.RoomWeight.empty())
                continue;
            // A mistyped weight would otherwise ask for more branches than memory holds.
            if (!(entry.Weight <= static_cast<float>(TierGenerator::MaxBranchesPerEntry)))
                throw std::invalid_argument("Biome entry " + std::to_string(k) + " of " + m_Tier.Name + " has the weight " +
                                            std::to_string(entry.Weight) + ", more than " +
                                            std::to_string(TierGenerator::MaxBranchesPerEntry) + " branches");
            for (int i = 0; entry.Weight > static_cast<float>(i); ++i)
                attempts.push_back(k);
        }
        std::vector<engine::Random> sources;
        sources.reserve(attempts.size());
        for (size_t a = 0; a < attempts.size(); ++a)
            sources.push_back(m_Random.Derive());
        std::vector<std::optional<BiomeMetadata>> built(attempts.size());
        std::vector<std::exception_ptr> failures(attempts.size());
        tbb::parallel_for(
            tbb::blocked_range<size_t>(0, attempts.size(), 1),
            [&](const tbb::blocked_range<size_t>& range) {
                for (size_t a = range.begin(); a != range.end(); ++a) {
                    try {
                        BiomeMetadata branch = BiomeGenerator::CreateMetadata(m_Tier.Biomes[attempts[a]], m_Tier.Name, sources[a]);
                        if (!branch.Rooms.empty())
                            built[a] = std::move(branch);
                    } catch (...) {
                        failures[a] = std::current_exception();
                    }
                }
            },
            tbb::simple_partitioner());
        // The first failure in list order fails the tier, whichever thread met it first.
        for (const std::exception_ptr& failure : failures)
            if (failure)
                std::rethrow_exception(failure);
        for (auto& branch : built)
            if (branch)
                m_Slots.push_back({std::move(*branch)});
        if (m_Profile.StartDungeonNames)
            for (const Slot& slot : m_Slots)
                if (auto names = BiomeGenerator::StartDungeonNamesOf(slot.Branch))
                    *m_Profile.StartDungeonNames = std::move(*names);
    }

    void CreateStoryRooms()
    {
        std::vector<const StoryLocationsHandler*> tierUsed;
        for (int v = 0; v < m_Tier.StoryRooms.Count; ++v) {
            StoryRoomMetadata room = StoryRoomGenerator::CreateMetadata(m_Tier.StoryRooms, m_Profile, m_RunUsed, tierUsed, m_Forced, m_Random);
            if (room.RoomData)
                m_Stories.push_back({std::move(room)});
        }
    }

    void ChooseStoryIndexes()
    {
        const int n = static_cast<int>(m_Slots.size());
        std::vector<int> heights;
        heights.reserve(m_Slots.size());
        for (const Slot& slot : m_Slots)
            heights.push_back(slot.Branch.Size.y);
        if (m_Forced && std::any_of(m_Stories.begin(), m_Stories.end(), [](const StorySlot& s) { return IsForcedRoom(s); }))
            m_StoryIndexes.push_back(n - 1);
        int tries = 0;
        for (size_t r = 0; r < m_Stories.size(); ++r) {
            int u = 0;
            for (;;) {
                u = m_Random.Next(n);
                if (!Contains(m_StoryIndexes, u) &&
                    TierGenerator::IsCanPlacedRoom(u, heights, m_StoryIndexes, m_Tier.DistanceBetweenCaves, m_Tier.StoryRooms.Freq))
                    break;
                if (tries >= TierGenerator::MaxStoryIndexTries)
                    break;
                ++tries;
            }
            m_StoryIndexes.push_back(u);
            ++tries;
        }
    }

    static bool IsForcedRoom(const StorySlot& s) { return s.Room.NoteKey == StoryLocationDescription::ForcedNoteKey; }

    void GiveWowLocations()
    {
        for (Slot& slot : m_Slots) {
            BiomeMetadata& b = slot.Branch;
            auto it = m_WowLocations.find(b.Name);
            if (it == m_WowLocations.end())
                continue;
            const LocationDescription* location = it->second;
            if (location->Tag != b.SizeTag || !Contains(m_OpenWow, location))
                continue;
            b.IsContainsWowLocation = true;
            slot.WowLocation = location;
            m_WowLocations.erase(it);
            EraseOne(m_OpenWow, location);
            if (const DraggingRelicDescription* relic = PickRelic(location->Relics, m_Pool, location->Relics.size(), m_Random)) {
                b.WowLocationRelicName = relic->Name;
                EraseOne(m_Pool, relic);
            }
        }
    }

    void GiveWowRooms()
    {
        for (Slot& slot : m_Slots) {
            BiomeMetadata& b = slot.Branch;
            if (b.IsContainsWowLocation)
                continue;
            auto it = m_WowRooms.find(b.Name);
            if (it == m_WowRooms.end())
                continue;
            const auto& rooms = it->second;
            auto& used = m_UsedWowRooms[b.Name];
            std::vector<int> candidates;
            for (size_t j = 0; j < rooms.size(); ++j) {
                const LocationDescription* room = rooms[j];
                if (room && !Contains(used, room) && room->Tag == b.SizeTag && MetadataExtentions::Roll(m_Random, room->SpawnChance))
                    candidates.push_back(static_cast<int>(j));
            }
            if (candidates.empty())
                continue;
            const int j = candidates.at(static_cast<size_t>(m_Random.Next(static_cast<int>(candidates.size()))));
            b.RoomLocationIndex = j;
            slot.WowRoom = rooms[static_cast<size_t>(j)];
            if (!slot.WowRoom->CanDouble)
                used.push_back(slot.WowRoom);
        }
    }

    bool Fits(int lowest, int highest) const { return lowest >= m_Tier.Position.x && highest <= m_Tier.Position.y; }

    // Grid rows of the branch with its wow content, relative to its row 0.
    static engine::Vec2Int FootprintRows(const Slot& slot)
    {
        engine::Vec2Int rows{0, slot.Branch.Size.y};
        for (const engine::Vec2Int cell : RelicCandidates::WowCells(slot.Branch, slot.WowLocation, slot.WowRoom)) {
            rows.x = std::min(rows.x, cell.y);
            rows.y = std::max(rows.y, cell.y);
        }
        return rows;
    }

    // A branch left out of the layout gives back what it took from the run, for later branches and tiers.
    void GiveBack(Slot& slot)
    {
        slot.Kept = false;
        if (!slot.WowLocation)
            return;
        m_OpenWow.push_back(slot.WowLocation);
        for (const DraggingRelicDescription* relic : slot.WowLocation->Relics)
            if (relic && relic->Name == slot.Branch.WowLocationRelicName && !Contains(m_Pool, relic)) {
                m_Pool.push_back(relic);
                break;
            }
    }

    void Layout()
    {
        const int n = static_cast<int>(m_Slots.size());
        const int gap = m_Tier.DistanceBetweenCaves;
        const int extra = m_Tier.AdditiveDistancePerWowLocation;
        int h = m_Down ? m_Tier.Position.y : m_Tier.Position.x;
        for (int i = 0; i < n; ++i) {
            Slot& slot = m_Slots[static_cast<size_t>(i)];
            BiomeMetadata& b = slot.Branch;
            const bool wow = b.IsContainsWowLocation && !MetadataExtentions::IsBlank(b.WowLocationRelicName);
            const int before = h;
            if (m_Down) {
                b.StartHeight = h - b.Size.y;
                h = b.StartHeight - gap;
                if (wow) {
                    b.StartHeight -= extra;
                    h -= 2 * extra;
                }
            } else {
                b.StartHeight = h;
                h += b.Size.y + gap;
                if (wow || (slot.WowRoom && !slot.WowRoom->CanDouble)) {
                    b.StartHeight += extra;
                    h += 2 * extra;
                }
            }
            const engine::Vec2Int rows = FootprintRows(slot);
            if (!Fits(b.StartHeight + rows.x, b.StartHeight + rows.y)) {
                Log::e("Tier " + m_Tier.Name + ": branch " + b.Name + " needs rows " + Rows(b.StartHeight + rows.x, b.StartHeight + rows.y) +
                       ", outside the tier's rows " + Rows(m_Tier.Position.x, m_Tier.Position.y) + "; it is left out");
                h = before;
                GiveBack(slot);
            }
            PlaceStoryRooms(i, n, h);
        }
        for (StorySlot& story : m_Stories)
            if (!story.Placed && !story.Dropped) {
                Log::w("Tier " + m_Tier.Name + ": story room " + story.Room.NoteKey + " found no branch to follow; it is left out");
                story.Dropped = true;
            }

        for (Slot& slot : m_Slots)
            if (slot.Kept)
                m_Kept.push_back(&slot);
        for (StorySlot& story : m_Stories)
            if (story.Placed)
                m_Result.Rooms.push_back(std::move(story.Room));
    }

    // The story rooms chosen for branch index i follow it, each one after the other.
    void PlaceStoryRooms(int i, int n, int& h)
    {
        const int gap = m_Tier.DistanceBetweenCaves;
        while (Contains(m_StoryIndexes, i)) {
            StorySlot* next = nullptr;
            for (StorySlot& story : m_Stories) {
                if (story.Placed || story.Dropped)
                    continue;
                if (m_Down && m_Forced && IsForcedRoom(story) && i != n - 1)
                    continue;
                next = &story;
                break;
            }
            if (!next)
                return;
            EraseOne(m_StoryIndexes, i);
            const int height = next->Room.RoomData->Size.y;
            const int start = m_Down ? h - height : h;
            if (!Fits(start, start + height - 1)) {
                Log::e("Tier " + m_Tier.Name + ": story room " + next->Room.NoteKey + " needs rows " + Rows(start, start + height - 1) +
                       ", outside the tier's rows " + Rows(m_Tier.Position.x, m_Tier.Position.y) + "; it is left out");
                next->Dropped = true;
                continue;
            }
            next->Room.StartHeight = start;
            next->Placed = true;
            h = m_Down ? start - gap : h + height + gap;
        }
    }

    const BiomeDescription* DescriptionOf(const std::string& name) const
    {
        for (const BiomeSpawnSettings& entry : m_Tier.Biomes)
            if (entry.Biome && entry.Biome->Name == name)
                return entry.Biome;
        return nullptr;
    }

    void PlaceZoneRelics()
    {
        for (Slot* slot : m_Kept) {
            BiomeMetadata& b = slot->Branch;
            const BiomeDescription* biome = DescriptionOf(b.Name);
            if (!biome || biome->Relics.empty())
                continue;
            const auto wowCells = RelicCandidates::WowCells(b, slot->WowLocation, slot->WowRoom);
            for (size_t z = 0; z < b.Zones.size() && z < biome->Zones.size(); ++z) {
                ZoneMetadata& zone = b.Zones[z];
                const ZoneDescription* description = biome->Zones[z];
                if (!description || !zone.IsCanContainsRelic || !MetadataExtentions::IsBlank(zone.RelicName))
                    continue;
                if (!RelicCandidates::Any(b, *description, wowCells))
                    continue;
                const DraggingRelicDescription* relic = PickRelic(biome->Relics, m_Pool, biome->Relics.size() + 1, m_Random);
                if (!relic)
                    continue;
                b.IsContainsRelic = true;
                zone.RelicName = relic->Name;
                EraseOne(m_Pool, relic);
                m_PlacedRelics.push_back(relic->Name);
                break;
            }
        }
        for (Slot* slot : m_Kept)
            m_Result.Biomes.push_back(std::move(slot->Branch));
    }

    const TierDescription& m_Tier;
    const bool m_Down;
    const GenerationProfile& m_Profile;
    std::vector<const LocationDescription*>& m_OpenWow;
    std::vector<const DraggingRelicDescription*>& m_Pool;
    std::vector<const StoryLocationsHandler*>& m_RunUsed;
    engine::Random m_Random;
    const bool m_Forced;

    TierMetadata m_Result;
    std::map<std::string, const LocationDescription*> m_WowLocations;
    std::map<std::string, std::vector<const LocationDescription*>> m_WowRooms;
    std::map<std::string, std::vector<const LocationDescription*>> m_UsedWowRooms;
    std::vector<Slot> m_Slots;
    std::vector<Slot*> m_Kept;
    std::vector<StorySlot> m_Stories;
    std::vector<int> m_StoryIndexes;
    std::vector<std::string> m_PlacedRelics;
};

} // namespace

TierMetadata TierGenerator::CreateMetadata(const TierDescription& tier, bool down, const GenerationProfile& profile,
                                           std::vector<const LocationDescription*>& openWowLocations,
                                           std::vector<const DraggingRelicDescription*>& relicPool,
                                           std::vector<const StoryLocationsHandler*>& runUsed, std::uint64_t seed)
{
    return TierRun(tier, down, profile, openWowLocations, relicPool, runUsed, seed).Run();
}

bool TierGenerator::IsCanPlacedRoom(int u, const std::vector<int>& branchHeights, const std::vector<int>& chosen,
                                    int distanceBetweenCaves, int freq)
{
    const auto position = [&](int b) {
        long long pos = 0;
        for (int i = 0; i < b && i < static_cast<int>(branchHeights.size()); ++i)
            pos += branchHeights[static_cast<size_t>(i)] + static_cast<long long>(distanceBetweenCaves);
        return pos;
    };
    const long long at = position(u);
    for (const int w : chosen)
        if (std::llabs(at - position(w)) < freq)
            return false;
    return true;
}

} // namespace durnhold
