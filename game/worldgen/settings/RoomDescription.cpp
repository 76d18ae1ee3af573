/*
 * Turns the digit rows of a room asset into its cell grid and checks the room's data around it.
 * Loaded runs after the fields are read: it parses the rows, sets Size from the grid, fills
 * missing enter and exit lists from the cells, and then checks every candidate against the grid.
 * The order matters, since each step reads what the earlier ones produced.
 */
#include "game/worldgen/settings/RoomDescription.h"

#include <stdexcept>

#include "game/worldgen/MetadataExtentions.h"

namespace durnhold {
namespace {
// Code 8 is the one digit refused.
bool IsRoomCode(char c) { return (c >= '0' && c <= '7') || c == '9'; }

std::string Text(engine::Vec3Int v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")"; }

// Candidates must lie on cells of their own code, or the generator would open a hole in a wall.
void CheckCandidates(engine::assets::FieldReader& reader, const char* field, const std::vector<engine::Vec3Int>& cells,
                     const engine::Grid& grid, std::uint8_t code)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Vec3Int c = cells[i];
        const std::string path = std::string(field) + "[" + std::to_string(i) + "]";
        // The bounds test comes first, so the cell is read only when it lies inside the grid.
        if (c.z != 0 || !grid.Contains(c.x, c.y))
            reader.Error(path, "expected a cell inside RoomData, got " + Text(c));
        else if (grid.At(c.x, c.y) != code)
            reader.Error(path, "expected a cell coded " + std::to_string(code) + " in RoomData, got " + Text(c) + " coded " +
                                   std::to_string(grid.At(c.x, c.y)));
    }
}

// Columns are the outer loop, so candidates are ordered by x and then by y from the bottom; an
// empty result means the grid has no such cell.
std::vector<engine::Vec3Int> Bake(const engine::Grid& grid, std::uint8_t code)
{
    std::vector<engine::Vec3Int> out;
    for (int x = 0; x < grid.Columns(); ++x)
        for (int y = 0; y < grid.Rows(); ++y)
            if (grid.At(x, y) == code)
                out.emplace_back(x, y, 0);
    return out;
}
} // namespace

engine::Grid RoomDescription::ParseRows(const std::vector<std::string>& rows)
{
    if (rows.empty())
        return {};
    const size_t width = rows.front().size();
    // All rows are checked before the grid is filled, so the fill can index each row up to width
    // and turn characters into codes by subtracting '0'.
    for (size_t line = 0; line < rows.size(); ++line) {
        if (rows[line].size() != width)
            throw std::invalid_argument("RoomData[" + std::to_string(line) + "]: expected " + std::to_string(width) +
                                        " cells like the first row, got " + std::to_string(rows[line].size()));
        for (char c : rows[line])
            if (!IsRoomCode(c))
                throw std::invalid_argument("RoomData[" + std::to_string(line) + "]: expected cell codes 0-7 or 9, got '" +
                                            std::string(1, c) + "'");
    }
    const int columns = static_cast<int>(width);
    const int height = static_cast<int>(rows.size());
    engine::Grid grid(columns, height);
    for (int line = 0; line < height; ++line)
        for (int x = 0; x < columns; ++x)
            grid.Set(x, height - 1 - line, static_cast<std::uint8_t>(rows[static_cast<size_t>(line)][static_cast<size_t>(x)] - '0'));
    return grid;
}

void RoomDescription::Loaded(engine::assets::FieldReader& reader)
{
    try {
        RoomData = ParseRows(m_Rows);
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        // Relies on the message form ParseRows throws: the text before the first colon and space
        // is the field path, such as RoomData[2], and the rest is the complaint. A new message
        // there must keep this form.
        const size_t colon = what.find(": ");
        reader.Error(what.substr(0, colon), what.substr(colon + 2));
        RoomData = {};
    }

    const engine::Vec2Int gridSize(RoomData.Columns(), RoomData.Rows());
    // A zero Size counts as left out and is filled in silently; any other value must match the
    // grid.
    if (Size != engine::Vec2Int{} && Size != gridSize)
        reader.Error("Size", "expected (" + std::to_string(gridSize.x) + ", " + std::to_string(gridSize.y) +
                                 "), the size of RoomData, got (" + std::to_string(Size.x) + ", " + std::to_string(Size.y) + ")");
    Size = gridSize;
    if (RoomData.Empty()) {
        reader.Error("RoomData", "expected at least one row of cells");
        return;
    }

    // Lists given in the asset are kept as they are; only an empty one is baked.
    if (Enters.empty())
        Enters = Bake(RoomData, MetadataExtentions::EnterBlockId);
    if (Exits.empty())
        Exits = Bake(RoomData, MetadataExtentions::ExitBlockId);
    if (Enters.empty())
        reader.Error("Enters", "expected at least one enter cell (code 2) in RoomData");
    if (Exits.empty())
        reader.Error("Exits", "expected at least one exit cell (code 3) in RoomData");
    CheckCandidates(reader, "Enters", Enters, RoomData, MetadataExtentions::EnterBlockId);
    CheckCandidates(reader, "Exits", Exits, RoomData, MetadataExtentions::ExitBlockId);
}

} // namespace durnhold
