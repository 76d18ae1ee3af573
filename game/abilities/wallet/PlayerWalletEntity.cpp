/*
 * Keeps the amounts per resource tag and a first-in, first-out queue of credits that do not count
 * until PopOrder moves them into the amounts through Set.
 */
#include "game/abilities/wallet/PlayerWalletEntity.h"

#include <utility>

#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

int PlayerWalletEntity::operator[](const ResourceTag* tag) const
{
    // Uses find because the map's own operator[] would insert an entry for an unknown tag.
    const auto it = m_Resources.find(tag);
    return it == m_Resources.end() ? 0 : it->second;
}

void PlayerWalletEntity::Set(const ResourceTag* tag, int value)
{
    // Stored before the event is raised, so a handler that reads the wallet sees the new amount.
    m_Resources[tag] = value;
    OnResourceChanged.Raise(tag, value);
}

void PlayerWalletEntity::Add(ResourcePickData data) { m_ResourcesOrder.push_back(std::move(data)); }

void PlayerWalletEntity::Add(const DraggingResourceDescription* resource, int value, std::optional<LocalizedString> changerName)
{
    m_ResourcesOrder.push_back({resource, std::move(changerName), value});
}

std::optional<ResourcePickData> PlayerWalletEntity::PopOrder()
{
    if (m_ResourcesOrder.empty())
        return std::nullopt;
    ResourcePickData data = std::move(m_ResourcesOrder.front());
    // The entry leaves the queue before Set raises the event, so handlers do not see it as still
    // pending. With 4 held and a credit of 3, Set gets 7; a credit without a resource is booked
    // under the null tag.
    m_ResourcesOrder.pop_front();
    const ResourceTag* tag = data.Resource ? data.Resource->ResourceTag : nullptr;
    Set(tag, (*this)[tag] + data.Value);
    return data;
}

} // namespace durnhold
