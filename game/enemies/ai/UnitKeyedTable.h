#pragma once
// The base of the tables that an asset shared by many enemies keeps about each of them. Keyed by the unit's
// engine handle, which is never reused, so a new enemy never inherits a dead one's entry; every live table is
// listed so that ForgetUnit can drop a removed enemy from all of them at once. Main thread only.
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace durnhold {

class IUnitEntity;

class UnitKeyedTable {
public:
    UnitKeyedTable(const UnitKeyedTable&) = delete;
    UnitKeyedTable& operator=(const UnitKeyedTable&) = delete;

    // Drops the unit's entry from every table there is.
    static void ForgetUnit(const IUnitEntity& unit);
    static std::uint64_t KeyOf(const IUnitEntity& unit);

protected:
    UnitKeyedTable();
    virtual ~UnitKeyedTable();
    virtual void Forget(std::uint64_t key) = 0;

private:
    UnitKeyedTable* m_Prev = nullptr;
    UnitKeyedTable* m_Next = nullptr;
};

// A value per unit.
template <class T>
class UnitTable final : public UnitKeyedTable {
public:
    UnitTable() = default;

    // The unit's value, or null when it has none.
    T* Find(const IUnitEntity& unit)
    {
        const auto it = m_Entries.find(KeyOf(unit));
        return it != m_Entries.end() ? &it->second : nullptr;
    }
    T& Set(const IUnitEntity& unit, T value) { return m_Entries.insert_or_assign(KeyOf(unit), std::move(value)).first->second; }
    std::size_t Count() const { return m_Entries.size(); }

private:
    void Forget(std::uint64_t key) override { m_Entries.erase(key); }

    std::unordered_map<std::uint64_t, T> m_Entries;
};

} // namespace durnhold
