#pragma once
// The layout of the tile maps under it: cells of CellSize world units from the object's position, cell (0, 0)
// with its lower-left corner there. World points go to the cell that contains them (x -0.5 is cell -1).
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CellGrid : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(CellGrid)

    Vec2 CellSize{1.0f, 1.0f}; // world units; both above 0

    // In the grid object's local space (the grid's own position is the origin of cell (0, 0)).
    Vec3Int LocalToCell(Vec2 local) const;
    Vec2 CellToLocal(Vec3Int cell) const; // the lower-left corner
    Vec2 GetCellCenterLocal(Vec3Int cell) const;
    // In world space, through the grid object's transform.
    Vec3Int WorldToCell(Vec2 world) const;
    Vec2 CellToWorld(Vec3Int cell) const;
    Vec2 GetCellCenterWorld(Vec3Int cell) const;

    template <class V>
    void Describe(V& v)
    {
        v("CellSize", CellSize);
    }
};

} // namespace engine
