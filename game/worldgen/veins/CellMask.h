#pragma once
// Set membership of grid cells over their bounding box, for the vein generators' inner loops: "is this cell
// one of the zone's" and "does this cluster hold this cell" without hashing.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

class CellMask {
public:
    static constexpr long long MaxArea = 1 << 24;

    CellMask() = default;
    // Throws std::length_error when the cells' box exceeds MaxArea.
    explicit CellMask(const std::vector<engine::Vec3Int>& cells);

    bool Contains(int x, int y) const
    {
        return x >= m_MinX && y >= m_MinY && x < m_MinX + m_Width && y < m_MinY + m_Height && m_Bits[Index(x, y)] != 0;
    }
    bool Contains(engine::Vec3Int c) const { return Contains(c.x, c.y); }
    bool InBox(int x, int y) const { return x >= m_MinX && y >= m_MinY && x < m_MinX + m_Width && y < m_MinY + m_Height; }
    size_t Index(int x, int y) const
    {
        return static_cast<size_t>(x - m_MinX) * static_cast<size_t>(m_Height) + static_cast<size_t>(y - m_MinY);
    }
    size_t Area() const { return m_Bits.size(); }
    int MinX() const { return m_MinX; }
    int MinY() const { return m_MinY; }
    int MaxX() const { return m_MinX + m_Width - 1; }
    int MaxY() const { return m_MinY + m_Height - 1; }

private:
    int m_MinX = 0, m_MinY = 0, m_Width = 0, m_Height = 0;
    std::vector<std::uint8_t> m_Bits;
};

} // namespace durnhold
