/*
 * Keeps a table, indexed by texture id, of borrowed surface pointers and their versions. Version 0
 * marks a slot that Create has not claimed, and changes to such a slot are ignored, so Create has
 * to come first. Every later change raises the version, which shows a reader holding an older
 * number that its copy is stale.
 */
#include "engine/render/RuntimeTextures.h"

#include <vector>

#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {
struct Entry {
    SDL_Surface* pixels = nullptr;
    std::uint32_t version = 0;
};
std::vector<Entry>& Table()
{
    static std::vector<Entry> table;
    return table;
}
// The pointer holds only until Create next resizes the table.
Entry* Find(int id)
{
    auto& t = Table();
    return id > 0 && static_cast<size_t>(id) < t.size() ? &t[static_cast<size_t>(id)] : nullptr;
}
} // namespace

int RuntimeTextures::Create(const std::string& name)
{
    // A scheme no picture file can have, so runtime ids never meet file ids.
    const int id = TextureRegistry::IdFor("runtime:" + name);
    auto& t = Table();
    if (static_cast<size_t>(id) >= t.size())
        t.resize(static_cast<size_t>(id) + 1);
    // Creating an id again keeps its pixels and version.
    if (t[static_cast<size_t>(id)].version == 0)
        t[static_cast<size_t>(id)].version = 1;
    return id;
}

void RuntimeTextures::SetPixels(int id, SDL_Surface* pixels)
{
    if (Entry* e = Find(id); e && e->version != 0) {
        e->pixels = pixels;
        ++e->version;
    }
}

void RuntimeTextures::Touch(int id)
{
    if (Entry* e = Find(id); e && e->version != 0)
        ++e->version;
}

// Raises the version as well; the surface itself is not freed.
void RuntimeTextures::Release(int id) { SetPixels(id, nullptr); }

SDL_Surface* RuntimeTextures::Pixels(int id)
{
    const Entry* e = Find(id);
    return e ? e->pixels : nullptr;
}

std::uint32_t RuntimeTextures::Version(int id)
{
    const Entry* e = Find(id);
    return e ? e->version : 0;
}

} // namespace engine
