#include "game/enemies/ai/UnitTimeTable.h"

#include "game/units/IUnitEntity.h"

namespace durnhold {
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

} // namespace durnhold
