#pragma once
// A room of a cave branch, baked as a grid of cell codes (see MetadataExtentions): 1 wall, 2 enter
// candidates, 3 exit candidates, 9 free interior, 0 outside, 7 a location's relic or scheme cell.
// In the JSON, "RoomData" lists the rows from the top one down, one digit per cell from column 0; the grid
// is [column, row] with row 0 at the bottom. Size is the grid's size; when "Enters" or "Exits" are left out
// they are baked from the grid's 2 and 3 cells, column by column.
#include <string>
#include <vector>

#include "engine/core/Grid.h"
#include "engine/core/Math.h"
#include "game/worldgen/settings/LoadedAsset.h"

namespace durnhold {

class RoomDescription : public BalanceObject {
public:
    DURN_LOADED_ASSET(RoomDescription)

    std::string Name;                 // the room's grid name; blank means no room
    engine::Grid RoomData;            // [column, row]
    engine::Vec2Int Size;             // columns, rows of RoomData
    engine::Vec2Int Min;              // the layout's bounds
    engine::Vec2Int Max;
    std::vector<engine::Vec3Int> Enters; // enter candidates, z 0; never empty in good data
    std::vector<engine::Vec3Int> Exits;  // exit candidates, z 0; never empty in good data

    // Builds RoomData from rows written as in the JSON (top row first). Throws std::invalid_argument naming
    // the first bad row.
    static engine::Grid ParseRows(const std::vector<std::string>& rows);

    template <class V>
    void Describe(V& v)
    {
        v("Name", Name);
        v("RoomData", m_Rows);
        v("Size", Size);
        v("Min", Min);
        v("Max", Max);
        v("Enters", Enters);
        v("Exits", Exits);
    }

    void Loaded(engine::assets::FieldReader& reader);

private:
    std::vector<std::string> m_Rows;
};

} // namespace durnhold
