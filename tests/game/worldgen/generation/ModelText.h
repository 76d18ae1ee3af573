/*
 * Turns a WorldMetadata into one string by walking its tiers, each tier's branches with their
 * rooms, grid and zones, and then its story rooms. ModelText drives the walk and passes rooms and
 * grids to the Write overloads and cell lists to WriteCells, all on the same stream. Tags are
 * written as asset paths, not addresses, so two models generated separately can still give equal
 * text.
 */
#pragma once
// The whole generated model written out as text, field by field, so two models compare as two strings and
// a test failure can point at the first line that differs.
#include <sstream>
#include <string>

#include "game/worldgen/metadata/WorldMetadata.h"
#include "game/core/data/Tag.h"
#include "game/worldgen/settings/RoomSizeTag.h"

namespace durnhold::testsupport {

// Each grid column becomes one line, read upwards from row 0. Codes 0 to 9 give one digit each:
// the left wall of a room 5 rows high with its enter on row 1 reads 12111.
inline void Write(std::ostream& out, const engine::Grid& grid)
{
    out << grid.Columns() << "x" << grid.Rows() << "\n";
    for (int x = 0; x < grid.Columns(); ++x) {
        for (int y = 0; y < grid.Rows(); ++y)
            out << static_cast<char>('0' + grid.At(x, y));
        out << "\n";
    }
}

// Takes any container whose elements have x and y. An empty one still ends its line, so the next
// record starts on a new one.
template <class V>
void WriteCells(std::ostream& out, const V& cells)
{
    for (const auto& c : cells)
        out << "(" << c.x << "," << c.y << ")";
    out << "\n";
}

inline void Write(std::ostream& out, const RoomMetadata& room)
{
    out << "room " << room.GridName << " size " << room.Size.x << "," << room.Size.y << " min " << room.Min.x << "," << room.Min.y
        << " max " << room.Max.x << "," << room.Max.y << " enter " << room.EnterPos.x << "," << room.EnterPos.y << "," << room.EnterPos.z
        << " exit " << room.ExitPos.x << "," << room.ExitPos.y << "," << room.ExitPos.z << " reflect " << room.IsReflect << "\n";
    Write(out, room.Blocks);
}

inline std::string ModelText(const WorldMetadata& model)
{
    std::ostringstream out;
    for (const TierMetadata& tier : model.Tiers) {
        out << "tier " << tier.Name << " " << tier.Borders.x << ".." << tier.Borders.y << " down " << tier.ToDown << "\n";
        for (const BiomeMetadata& b : tier.Biomes) {
            // A null size tag prints as a dash, and the quotes make an empty relic name visible.
            // The last two flags are written with no space between them.
            out << "branch " << b.Name << " start " << b.StartHeight << " size " << b.Size.x << "," << b.Size.y << " tag "
                << (b.SizeTag ? b.SizeTag->AssetPath() : "-") << " enter " << b.EnterHeight << " exit " << b.ExitPos.x << ","
                << b.ExitPos.y << " wow " << b.IsContainsWowLocation << " '" << b.WowLocationRelicName << "' room "
                << b.RoomLocationIndex << " relic " << b.IsContainsRelic << " opened " << b.IsWowLocationOpened
                << b.IsPickupingWowLocationResource << "\n";
            for (const RoomMetadata& room : b.Rooms)
                Write(out, room);
            Write(out, b.Blocks);
            for (const ZoneMetadata& z : b.Zones) {
                out << "zone " << z.Name << " relic '" << z.RelicName << "' can " << z.IsCanContainsRelic << "\n";
                for (const auto& block : z.Blocks) {
                    // An empty slot gets its own line; if it were skipped, zones with the same
                    // blocks in different slots would read the same.
                    if (!block) {
                        out << "block none\n";
                        continue;
                    }
                    out << "block " << block->Name << " " << block->Count << " hp " << block->BlockHealth << " ";
                    WriteCells(out, block->Positions);
                }
                for (const ResourceMetadata& r : z.Resources) {
                    out << "resource " << r.Name << " " << (r.Tag ? r.Tag->AssetPath() : "-") << " " << r.Count << " ";
                    WriteCells(out, r.Positions);
                    for (int c : r.PosCounts)
                        out << c << " ";
                    out << "\n";
                }
                out << "voids " << z.Voids.Count << " ";
                WriteCells(out, z.Voids.Positions);
            }
        }
        for (const StoryRoomMetadata& s : tier.Rooms) {
            // Only the lengths of the two loot lists are written, and a null list counts as 0.
            out << "story " << s.NoteKey << " start " << s.StartHeight << " loot " << (s.Resource ? s.Resource->size() : 0) << " "
                << (s.ResourcesCount ? s.ResourcesCount->size() : 0) << "\n";
            // A story entry without a room leaves just the header line.
            if (s.RoomData)
                Write(out, *s.RoomData);
        }
    }
    return out.str();
}

} // namespace durnhold::testsupport
