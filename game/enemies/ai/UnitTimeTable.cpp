/*
 * Keeps one flat list of entries, each holding a key, a time and a flag that tells whether the
 * time counts. Find, Set and Clear turn the unit into its key and look it up through At, while
 * Forget is given the key and takes the whole entry out.
 */
#include "game/enemies/ai/UnitTimeTable.h"

#include "game/units/IUnitEntity.h"

namespace durnhold {

const UnitTimeTable::Entry* UnitTimeTable::At(std::uint64_t key) const
{
    for (const Entry& entry : m_Entries)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

const double* UnitTimeTable::Find(const IUnitEntity& unit) const
{
    const Entry* entry = At(KeyOf(unit));
    return entry && entry->set ? &entry->time : nullptr;
}

void UnitTimeTable::Set(const IUnitEntity& unit, double time)
{
    const std::uint64_t key = KeyOf(unit);
    if (Entry* entry = const_cast<Entry*>(At(key))) {
        entry->time = time;
        entry->set = true;
        return;
    }
    // Growing the list may move its entries, so a pointer got from Find must not be kept across a
    // Set.
    m_Entries.push_back({key, time, true});
}

void UnitTimeTable::Clear(const IUnitEntity& unit)
{
    if (Entry* entry = const_cast<Entry*>(At(KeyOf(unit))))
        entry->set = false;
}

void UnitTimeTable::Forget(std::uint64_t key)
{
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].key == key) {
            m_Entries[i] = m_Entries.back(); // order does not matter; the slot stays for the next unit
            m_Entries.pop_back();
            return;
        }
}

std::size_t UnitTimeTable::Count() const
{
    std::size_t count = 0;
    for (const Entry& entry : m_Entries)
        count += entry.set ? 1 : 0;
    return count;
}

} // namespace durnhold
