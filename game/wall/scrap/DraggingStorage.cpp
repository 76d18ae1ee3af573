/*
 * Looks for a relic among the dragged items by pointer, passing over entries that are not a
 * ResourceEntity.
 */
#include "game/wall/scrap/DraggingStorage.h"

#include "game/wall/loot/ResourceEntity.h"

namespace durnhold {

bool DraggingStorage::HasRelic(const DraggingRelicDescription* relic) const
{
    for (IDragging* dragging : Draggings)
        if (auto* item = dynamic_cast<ResourceEntity*>(dragging); item && item->Relic() == relic)
            return true;
    return false;
}

} // namespace durnhold
