#include "game/enemies/ai/UnitTimeTable.h"

#include "game/units/IUnitEntity.h"

namespace durnhold {
namespace {
UnitTimeTable* s_Tables = nullptr; // every live table, for ForgetUnit
} // namespace

UnitTimeTable::UnitTimeTable() : m_Next(s_Tables)
{
    if (s_Tables)
        s_Tables->m_Prev = this;
    s_Tables = this;
}

UnitTimeTable::~UnitTimeTable()
{
    if (m_Prev)
        m_Prev->m_Next = m_Next;
    else
        s_Tables = m_Next;
    if (m_Next)
        m_Next->m_Prev = m_Prev;
}

std::uint64_t UnitTimeTable::KeyOf(const IUnitEntity& unit)
{
    const engine::ObjectHandle handle = unit.Handle();
    return (static_cast<std::uint64_t>(handle.slot) << 32) | handle.generation;
}

const double* UnitTimeTable::Find(const IUnitEntity& unit) const
{
    const auto it = m_Entries.find(KeyOf(unit));
    return it != m_Entries.end() && it->second.set ? &it->second.time : nullptr;
}

void UnitTimeTable::Set(const IUnitEntity& unit, double time)
{
    Entry& entry = m_Entries[KeyOf(unit)];
    entry.time = time;
    entry.set = true;
}

void UnitTimeTable::Clear(const IUnitEntity& unit)
{
    const auto it = m_Entries.find(KeyOf(unit));
    if (it != m_Entries.end())
        it->second.set = false;
}

std::size_t UnitTimeTable::Count() const
{
    std::size_t count = 0;
    for (const auto& [key, entry] : m_Entries)
        count += entry.set ? 1 : 0;
    return count;
}

void UnitTimeTable::ForgetUnit(const IUnitEntity& unit)
{
    const std::uint64_t key = KeyOf(unit);
    for (UnitTimeTable* table = s_Tables; table; table = table->m_Next)
        table->m_Entries.erase(key);
}

} // namespace durnhold
