#include "game/worldgen/veins/CellMask.h"

#include <algorithm>
#include <stdexcept>

namespace durnhold {

CellMask::CellMask(const std::vector<engine::Vec3Int>& cells)
{
    if (cells.empty())
        return;
    int maxX = cells.front().x, maxY = cells.front().y;
    m_MinX = maxX;
    m_MinY = maxY;
    for (const auto& c : cells) {
        m_MinX = std::min(m_MinX, c.x);
        m_MinY = std::min(m_MinY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    const long long width = static_cast<long long>(maxX) - m_MinX + 1;
    const long long height = static_cast<long long>(maxY) - m_MinY + 1;
    // A zone lies inside one branch grid; a spread far beyond that is a caller's fault, not a reason to
    // allocate gigabytes.
    if (width * height > MaxArea)
        throw std::length_error("Vein cells spread over " + std::to_string(width) + " x " + std::to_string(height) + " cells");
    m_Width = static_cast<int>(width);
    m_Height = static_cast<int>(height);
    m_Bits.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), 0);
    for (const auto& c : cells)
        m_Bits[Index(c.x, c.y)] = 1;
}

} // namespace durnhold
