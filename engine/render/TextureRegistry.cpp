/*
 * Numbers picture paths in the order they are first asked for, in one table that each method locks
 * while using it. The map leads from path to id and the list from id to path; entries are never
 * removed, so an id stays valid.
 */
#include "engine/render/TextureRegistry.h"

#include <mutex>
#include <unordered_map>
#include <deque>

namespace engine {
namespace {
struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> paths{std::string()}; // a deque keeps returned references valid
};
Table& TheTable()
{
    static Table table;
    return table;
}
} // namespace

int TextureRegistry::IdFor(const std::string& path)
{
    if (path.empty())
        return 0;
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    // Slot 0 holds the empty path, so the first picture gets 1.
    auto [it, added] = t.ids.emplace(path, static_cast<int>(t.paths.size()));
    if (added)
        t.paths.push_back(path);
    return it->second;
}

const std::string& TextureRegistry::PathOf(int id)
{
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    if (id <= 0 || id >= static_cast<int>(t.paths.size()))
        return t.paths[0];
    return t.paths[static_cast<size_t>(id)];
}

int TextureRegistry::Count()
{
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    return static_cast<int>(t.paths.size()) - 1;
}

} // namespace engine
