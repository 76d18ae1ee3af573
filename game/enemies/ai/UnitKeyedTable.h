#pragma once
// The base of the tables that an asset shared by many enemies keeps about each of them. Keyed by the unit's
// engine handle, which is never reused, so a new enemy never inherits a dead one's entry; every live table is
// listed so that ForgetUnit can drop a removed enemy from all of them at once, and ReserveUnits can make room
// in all of them as an enemy appears, so a unit's first entry, made in some later frame, allocates nothing.
// Main thread only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace durnhold {

class IUnitEntity;

class UnitKeyedTable {
public:
    UnitKeyedTable(const UnitKeyedTable&) = delete;
    UnitKeyedTable& operator=(const UnitKeyedTable&) = delete;

    // Drops the unit's entry from every table there is.
    static void ForgetUnit(const IUnitEntity& unit);
    // Gives every table room for this many units; the roster calls it with its count as it adds an enemy.
    static void ReserveUnits(std::size_t units);
    static std::uint64_t KeyOf(const IUnitEntity& unit);

protected:
    UnitKeyedTable();
    virtual ~UnitKeyedTable();
    virtual void Forget(std::uint64_t key) = 0;
    virtual void Reserve(std::size_t units) = 0;

    // Grows a flat table's room to hold units, by half again at least so that it grows now and then.
    template <class Entry>
    static void ReserveEntries(std::vector<Entry>& entries, std::size_t units)
    {
        if (units > entries.capacity())
            entries.reserve(std::max(units, entries.capacity() + entries.capacity() / 2));
    }

private:
    UnitKeyedTable* m_Prev = nullptr;
    UnitKeyedTable* m_Next = nullptr;
};

// A value per unit, in one flat list scanned linearly (a roster holds tens of enemies): a unit's first entry
// takes room left by a removed unit or made by ReserveUnits. A value found or set is valid until the next Set.
template <class T>
class UnitTable final : public UnitKeyedTable {
public:
    UnitTable() = default;

    // The unit's value, or null when it has none.
    T* Find(const IUnitEntity& unit)
    {
        const std::uint64_t key = KeyOf(unit);
        for (auto& [k, value] : m_Entries)
            if (k == key)
                return &value;
        return nullptr;
    }
    T& Set(const IUnitEntity& unit, T value)
    {
        if (T* found = Find(unit))
            return *found = std::move(value);
        return m_Entries.emplace_back(KeyOf(unit), std::move(value)).second;
    }
    std::size_t Count() const { return m_Entries.size(); }

private:
    void Forget(std::uint64_t key) override
    {
        for (std::size_t i = 0; i < m_Entries.size(); ++i)
            if (m_Entries[i].first == key) {
                if (i + 1 != m_Entries.size())
                    m_Entries[i] = std::move(m_Entries.back()); // order does not matter; the room stays for the next unit
                m_Entries.pop_back();
                return;
            }
    }
    void Reserve(std::size_t units) override { ReserveEntries(m_Entries, units); }

    std::vector<std::pair<std::uint64_t, T>> m_Entries;
};

} // namespace durnhold
