/*
 * Links each live table into a doubly linked list headed by s_Tables: construction adds at the
 * head, destruction unlinks, and the static calls walk the list.
 */
#include "game/enemies/ai/UnitKeyedTable.h"

#include "game/units/IUnitEntity.h"

namespace durnhold {
namespace {
UnitKeyedTable* s_Tables = nullptr; // every live table, for ForgetUnit
} // namespace

UnitKeyedTable::UnitKeyedTable() : m_Next(s_Tables)
{
    if (s_Tables)
        s_Tables->m_Prev = this;
    s_Tables = this;
}

UnitKeyedTable::~UnitKeyedTable()
{
    // Without a predecessor this table is the head, so the head moves on.
    if (m_Prev)
        m_Prev->m_Next = m_Next;
    else
        s_Tables = m_Next;
    if (m_Next)
        m_Next->m_Prev = m_Prev;
}

std::uint64_t UnitKeyedTable::KeyOf(const IUnitEntity& unit)
{
    const engine::ObjectHandle handle = unit.Handle();
    // The slot takes the high 32 bits: slot 2 with generation 5 gives 0x200000005.
    return (static_cast<std::uint64_t>(handle.slot) << 32) | handle.generation;
}

void UnitKeyedTable::ReserveUnits(std::size_t units)
{
    for (UnitKeyedTable* table = s_Tables; table; table = table->m_Next)
        table->Reserve(units);
}

void UnitKeyedTable::ForgetUnit(const IUnitEntity& unit)
{
    const std::uint64_t key = KeyOf(unit);
    for (UnitKeyedTable* table = s_Tables; table; table = table->m_Next)
        table->Forget(key);
}

} // namespace durnhold
