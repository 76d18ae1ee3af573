#pragma once
// The run's list of items dragged on links. Nothing in the game drags on links yet (loot rides the vacuum's
// joint), so the list stays empty; the tutorial asks it whether a relic is being dragged.
#include <vector>

namespace durnhold {

class DraggingRelicDescription;
class IDragging;

class DraggingStorage {
public:
    std::vector<IDragging*> Draggings;

    // Whether a dragged loose item carries that very relic.
    bool HasRelic(const DraggingRelicDescription* relic) const;
};

} // namespace durnhold
