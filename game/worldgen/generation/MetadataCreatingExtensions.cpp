/*
 * Copies designer rooms and joins them into one branch grid. CreateRoom picks one enter and one
 * exit per room, CalculateRooms finds the grid size and how far the first room must be shifted so
 * that later rooms fit, and CombineRooms lays the rooms out so that the next room's enter row
 * meets the previous exit row. CalculateRooms must run before CombineRooms, which takes the size
 * from the branch and the shift as its argument.
 */
#include "game/worldgen/generation/MetadataCreatingExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "game/core/log/Log.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/metadata/RoomMetadata.h"
#include "game/worldgen/settings/RoomDescription.h"

namespace durnhold {
namespace {

std::string Text(engine::Vec2Int v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
std::string Text(engine::Vec3Int v)
{
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

template <class T>
const T& Pick(const std::vector<T>& list, engine::Random& random, const char* what, const std::string& room)
{
    // Names the room and the missing kind before a draw from an empty range is tried.
    if (list.empty())
        throw std::out_of_range("Room " + room + " has no " + what + " candidates");
    return list.at(static_cast<size_t>(random.Next(static_cast<int>(list.size()))));
}

// What a failed combination leaves for the designer: which rooms met where, and the grid so far.
void LogCombination(BiomeMetadata& branch, size_t index, int col, int row, engine::Vec3Int cell)
{
    Log::e(branch.Name);
    Log::e("Size: " + Text(branch.Size));
    if (index > 0)
        Log::e("Prev: " + branch.Rooms[index - 1].GridName);
    Log::e("Current: " + branch.Rooms[index].GridName);
    Log::e("Exit position: " + Text(engine::Vec2Int{col, row}));
    // Code 8 is none of the named cell codes, so the cell where the failing room starts stands out
    // in the dump. The Contains test keeps this write inside the grid while the first error is
    // still being handled.
    if (branch.Blocks.Contains(col, row))
        branch.Blocks.Set(col, row, 8);
    Log::e(Text(cell) + " from " + Text(branch.Size) + " " + Text(engine::Vec3Int{1, 1, 1}));
    Log::e(std::to_string(index) + " from " + std::to_string(branch.Rooms.size()));
    // One logged line is one column of the grid, with y growing to the right, so the picture lies
    // on its side.
    for (int x = 0; x < branch.Blocks.Columns(); ++x) {
        std::string line;
        line.reserve(static_cast<size_t>(branch.Blocks.Rows()));
        for (int y = 0; y < branch.Blocks.Rows(); ++y)
            line += static_cast<char>('0' + branch.Blocks.At(x, y));
        Log::e(line);
    }
}

} // namespace

RoomMetadata MetadataCreatingExtensions::CreateRoom(const RoomDescription& room, engine::Random& random)
{
    RoomMetadata copy;
    copy.GridName = room.Name;
    // The closing of candidates below works on this copy, so the designer's RoomData stays whole
    // for the next draw of the same room.
    CopyDimensionalArray(room.RoomData, copy.Blocks);
    copy.Min = room.Min;
    copy.Max = room.Max;
    copy.Size = room.Size;
    // The enter is drawn before the exit; swapping the two lines changes the rooms a seed gives.
    copy.EnterPos = Pick(room.Enters, random, "enter", room.Name);
    copy.ExitPos = Pick(room.Exits, random, "exit", room.Name);

    // A candidate sharing a row or a column with the chosen one keeps its code: both must differ.
    for (int i = 0; i < copy.Size.x; ++i)
        for (int j = 0; j < copy.Size.y; ++j) {
            std::uint8_t& cell = copy.Blocks.At(i, j);
            // With the exit chosen at (9, 4), a candidate at (8, 7) is closed here, while one at
            // (9, 7) shares the column and keeps its code until CombineRooms closes it.
            if (cell == MetadataExtentions::ExitBlockId && i != copy.ExitPos.x && j != copy.ExitPos.y)
                cell = MetadataExtentions::UnbreakableBlockId;
            else if (cell == MetadataExtentions::EnterBlockId && i != copy.EnterPos.x && j != copy.EnterPos.y)
                cell = MetadataExtentions::UnbreakableBlockId;
        }
    return copy;
}

void MetadataCreatingExtensions::CopyDimensionalArray(const engine::Grid& source, engine::Grid& destination)
{
    destination = source;
}

// Returns the row shift for the first room, or -1 when there is nothing to combine. Take a first
// room of size 10x8 with its exit at row 2 and a second of size 6x9 with its enter at row 5: below
// is 3, above is 0, the branch size becomes 18x13 and the offset 3.
int MetadataCreatingExtensions::CalculateRooms(BiomeMetadata& branch)
{
    const auto& rooms = branch.Rooms;
    if (rooms.empty() || rooms.front().Size.y <= 0)
        return -1;
    branch.Size = rooms.front().Size + engine::Vec2Int{1, 1};
    if (rooms.size() == 1)
        return 0;
    int offset = 0;
    for (size_t k = 1; k < rooms.size(); ++k) {
        const RoomMetadata& prev = rooms[k - 1];
        const RoomMetadata& room = rooms[k];
        const int below = std::max(0, room.EnterPos.y - prev.ExitPos.y);
        // How far this room's top stands over the previous room's top once enter and exit share a
        // row; 0 when it stays lower.
        const int above = std::max(0, prev.ExitPos.y - prev.Size.y + room.Size.y - room.EnterPos.y);
        branch.Size.x += room.Size.x;
        branch.Size.y += below + above;
        offset += below;
    }
    branch.Size = branch.Size + engine::Vec2Int{1, 1};
    return offset;
}

void MetadataCreatingExtensions::CombineRooms(BiomeMetadata& branch, int startOffset)
{
    // One cell larger than Size both ways, so the indexes Size.x and Size.y are still valid.
    branch.Blocks = engine::Grid(branch.Size.x + 1, branch.Size.y + 1, MetadataExtentions::EmptyBlockId);
    int col = 0;
    // From here on h is the branch row that the next room's enter has to meet.
    int h = startOffset + branch.Rooms.at(0).EnterPos.y;
    branch.EnterHeight = h;
    const size_t last = branch.Rooms.size() - 1;
    for (size_t k = 0; k < branch.Rooms.size(); ++k) {
        const RoomMetadata& room = branch.Rooms[k];
        // In the example at CalculateRooms the first room starts at row 3 and its exit lies at row
        // 5, so the second room, with its enter at row 5, starts at row 0.
        const int row = std::max(0, h - room.EnterPos.y);
        h = row;
        int nextCol = col;
        engine::Vec3Int cell;
        try {
            for (int i = 0; i < room.Blocks.Columns(); ++i)
                for (int j = 0; j < room.Blocks.Rows(); ++j) {
                    cell = {col + i, row + j, 0};
                    std::uint8_t& target = branch.Blocks.At(cell.x, cell.y);
                    if (target == MetadataExtentions::EmptyBlockId)
                        target = room.Blocks.At(i, j); // cells of an earlier room win
                    const engine::Vec3Int at{i, j, 0};
                    // Earlier rooms have had their enter and exit codes replaced already, so a
                    // code found here comes from this room.
                    if (target == MetadataExtentions::ExitBlockId) {
                        if (at == room.ExitPos) {
                            target = MetadataExtentions::FirstBlockId;
                            h = row + j;
                            // The next room's first column lies on this exit's column. Cells of
                            // this room win there, so the opened exit is not covered by the next
                            // room's wall.
                            nextCol = col + i;
                            if (nextCol == 0) {
                                Log::w(std::to_string(row + j));
                                Log::w("Current: " + room.GridName);
                                Log::w("Exit position: " + Text(engine::Vec2Int{col, row}));
                            }
                        } else {
                            target = MetadataExtentions::UnbreakableBlockId;
                        }
                        if (k == last) {
                            // No branch carries a wow location yet at this point, so the last exit is closed.
                            if (!branch.IsContainsWowLocation)
                                target = MetadataExtentions::UnbreakableBlockId;
                            branch.ExitPos = {cell.x, cell.y};
                        }
                    } else if (target == MetadataExtentions::EnterBlockId) {
                        target = at == room.EnterPos ? MetadataExtentions::FirstBlockId : MetadataExtentions::UnbreakableBlockId;
                    }
                }
        } catch (const std::out_of_range&) {
            // A room reaching past the grid ends here: the state is logged and the exception goes
            // on to the caller, leaving the grid half filled.
            LogCombination(branch, k, col, row, cell);
            throw;
        }
        // Moved only after the whole room is placed, because the loops still need the old column
        // for the cells after the exit.
        col = nextCol;
    }
}

} // namespace durnhold
