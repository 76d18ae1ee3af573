#pragma once
// The named sorting layers, back to front. Sprites draw by layer, then by their order inside the layer,
// then in the order they were enabled. Unknown names fall back to "Default" with one warning each.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list; "Default" is added at the front when the list does not hold it.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The layer's place in the list (0 is drawn first).
    static int IdOf(std::string_view name);
    static const std::string& NameOf(int id);
};

} // namespace engine
