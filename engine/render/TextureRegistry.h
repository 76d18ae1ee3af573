#pragma once
// Numbers picture files once per process, so draw calls name a texture by a small integer and every back end
// can keep its own textures in a plain array.
#include <string>

namespace engine {

class TextureRegistry {
public:
    // The id of a picture file (1 and up); the same path always gives the same id. Empty path: 0 (no texture).
    static int IdFor(const std::string& path);
    // The path of an id; empty for 0 or an unknown id.
    static const std::string& PathOf(int id);
    static int Count();
};

} // namespace engine
