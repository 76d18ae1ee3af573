#pragma once
// One look of the aim cursor: its tag and the template of the marker's picture.
#include "game/core/data/Tag.h"

namespace engine::templates {
class Template;
}

namespace durnhold {

struct CursorData {
    CursorTag* Tag = nullptr;
    const engine::templates::Template* Prefab = nullptr;

    bool IsValid() const { return Tag && Prefab; }

    template <class V>
    void Describe(V& v)
    {
        v("Tag", Tag);
        v("Prefab", Prefab);
    }
};

} // namespace durnhold
