#pragma once
// A two-dimensional byte grid indexed [column, row]: column x grows to the right, row y upwards.
// Every access is checked: an index outside the grid throws std::out_of_range, which generators let
// travel up to the boundary that logs it, never touching memory outside the grid.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Grid {
public:
    Grid() = default;
    Grid(int columns, int rows, std::uint8_t fill = 0)
    {
        if (columns < 0 || rows < 0)
            throw std::out_of_range("Grid size " + std::to_string(columns) + " x " + std::to_string(rows) + " is negative");
        m_Columns = columns;
        m_Rows = rows;
        m_Cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), fill);
    }

    int Columns() const { return m_Columns; }
    int Rows() const { return m_Rows; }
    bool Empty() const { return m_Cells.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Columns && y < m_Rows; }

    std::uint8_t At(int x, int y) const { return m_Cells[Index(x, y)]; }
    std::uint8_t& At(int x, int y) { return m_Cells[Index(x, y)]; }
    void Set(int x, int y, std::uint8_t value) { m_Cells[Index(x, y)] = value; }
    void Fill(std::uint8_t value) { m_Cells.assign(m_Cells.size(), value); }

    bool operator==(const Grid&) const = default;

private:
    // Column-major: the generators walk a grid column by column.
    size_t Index(int x, int y) const
    {
        if (!Contains(x, y))
            throw std::out_of_range("Cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the grid of " +
                                    std::to_string(m_Columns) + " x " + std::to_string(m_Rows));
        return static_cast<size_t>(x) * static_cast<size_t>(m_Rows) + static_cast<size_t>(y);
    }

    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<std::uint8_t> m_Cells;
};

} // namespace engine
