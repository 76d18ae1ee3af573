#pragma once
// A tutorial message as an asset of its own: its data and, optionally, a box template of its own. The asset's
// name names the box's object.
#include "engine/assets/FieldReader.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/core/data/BalanceObject.h"
#include "game/tutorial/message/TutorialMessageData.h"

namespace durnhold {

class TutorialMessageAsset : public BalanceObject {
public:
    DURN_ASSET(TutorialMessageAsset)

    TutorialMessageData MessageData;
    const engine::templates::Template* Prefab = nullptr; // empty: the settings' box

    template <class V>
    void Describe(V& v)
    {
        v("MessageData", MessageData);
        v("Prefab", Prefab);
    }
};

} // namespace durnhold
