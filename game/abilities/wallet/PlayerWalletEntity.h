#pragma once
// The run's resources: a whole amount per resource kind, empty with every run and never saved, and the
// queue of pending credits that the wallet's crediting ability applies one at a time. Spenders write lower
// amounts and test affordability themselves: the wallet sets no bound.
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/core/Event.h"
#include "game/abilities/wallet/ResourcePickData.h"

namespace durnhold {

class ResourceTag;

class PlayerWalletEntity {
public:
    // 0 for a kind never written; reading adds nothing.
    int operator[](const ResourceTag* tag) const;
    // Stores the amount and raises OnResourceChanged, also when it did not change.
    void Set(const ResourceTag* tag, int value);
    void Add(ResourcePickData data);
    void Add(const DraggingResourceDescription* resource, int value, std::optional<LocalizedString> changerName = std::nullopt);
    // Credits the oldest pending entry (through Set) and hands it back; none with an empty queue.
    std::optional<ResourcePickData> PopOrder();

    const std::unordered_map<const ResourceTag*, int>& Resources() const { return m_Resources; }
    const std::deque<ResourcePickData>& ResourcesOrder() const { return m_ResourcesOrder; }

    engine::Event<const ResourceTag*, int> OnResourceChanged;

private:
    std::unordered_map<const ResourceTag*, int> m_Resources;
    std::deque<ResourcePickData> m_ResourcesOrder;
};

} // namespace durnhold
