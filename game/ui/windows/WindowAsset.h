#pragma once
// One kind of window: the id every request names it by and the template its instances are made from.
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/templates/Template.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class WindowAsset : public BalanceObject {
public:
    DURN_ASSET(WindowAsset)

    const std::string& ID() const { return id; }
    const engine::templates::Template* Window() const { return window; }

    template <class V>
    void Describe(V& v)
    {
        v("id", id);
        v("window", window);
    }

    std::string id;
    const engine::templates::Template* window = nullptr;
};

} // namespace durnhold
