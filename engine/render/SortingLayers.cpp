/*
 * Holds the layer names in drawing order, a name's position being its id. Set keeps "Default" in
 * the list, so the fallback for an unknown name finds an entry. Since ids are positions, replacing
 * the list can change what an earlier id stands for.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {
std::vector<std::string>& List()
{
    static std::vector<std::string> list{"Default"};
    return list;
}
std::vector<std::string>& Reported()
{
    static std::vector<std::string> reported;
    return reported;
}
} // namespace

void SortingLayers::Set(std::vector<std::string> names)
{
    // {"Back", "Front"} becomes Default 0, Back 1, Front 2; a list that already places "Default"
    // keeps its order.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    List() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::IdOf(std::string_view name)
{
    const auto& list = List();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name)
            return static_cast<int>(i);
    auto& reported = Reported();
    if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
        reported.emplace_back(name);
        Logger::Warning("Sorting layer \"" + std::string(name) + "\" does not exist; \"Default\" is used");
    }
    // Recurses once at most, because "Default" is found in the loop.
    return IdOf("Default");
}

const std::string& SortingLayers::NameOf(int id)
{
    const auto& list = List();
    if (id < 0 || id >= static_cast<int>(list.size()))
        return list.front();
    return list[static_cast<size_t>(id)];
}

} // namespace engine
