#pragma once
// Pictures made while the game runs (glyph atlases) rather than read from files. Each takes an id from the
// texture registry, so draw calls name it like any picture; the back ends upload its pixels on first use and
// again whenever its version has moved on. Main thread only; the pixels stay owned by whoever made them.
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

class RuntimeTextures {
public:
    // A new id for pixels to come; the name only has to be unique among runtime pictures.
    static int Create(const std::string& name);
    // The current pixels of an id (32-bit with alpha); the back ends upload them at their next use.
    static void SetPixels(int id, SDL_Surface* pixels);
    // Marks the pixels changed in place.
    static void Touch(int id);
    // Forgets the pixels: the id draws as an untextured quad from then on.
    static void Release(int id);

    // Null for ids that are not runtime pictures.
    static SDL_Surface* Pixels(int id);
    // 0 for ids that are not runtime pictures; otherwise grows with every change.
    static std::uint32_t Version(int id);
    static bool IsRuntime(int id) { return Version(id) != 0; }
};

} // namespace engine
