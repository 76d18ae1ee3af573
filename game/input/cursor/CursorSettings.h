#pragma once
// The aim cursor's designer data: the canvas it is drawn on, the look it starts with and the looks to choose.
#include <vector>

#include "engine/templates/Template.h"
#include "game/core/data/BalanceObject.h"
#include "game/input/cursor/CursorData.h"

namespace durnhold {

class CursorSettings : public BalanceObject {
public:
    DURN_ASSET(CursorSettings)

    const engine::templates::Template* CursorCanvas = nullptr;
    CursorTag* DefaultCursor = nullptr;
    std::vector<CursorData> Cursors;

    // The first look with this tag (the same tag asset); an empty one when there is none.
    CursorData Get(const CursorTag* tag) const
    {
        for (const CursorData& data : Cursors)
            if (data.Tag == tag)
                return data;
        return {};
    }

    template <class V>
    void Describe(V& v)
    {
        v("CursorCanvas", CursorCanvas);
        v("DefaultCursor", DefaultCursor);
        v("Cursors", Cursors);
    }
};

} // namespace durnhold
