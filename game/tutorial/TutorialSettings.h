#pragma once
// The tutorials of the game and what follows each of them, with the message box and canvas templates the
// runners use: one asset, bound for every scene by the project container.
#include "engine/assets/FieldReader.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/core/data/BalanceObject.h"
#include "game/tutorial/TutorialAsset.h"

namespace durnhold {

class TutorialSettings : public BalanceObject {
public:
    DURN_ASSET(TutorialSettings)

    TutorialAsset* AssetGame = nullptr;                                  // root tutorial of the game scene
    TutorialAsset* AssetMenu = nullptr;                                  // root tutorial of the menu
    const engine::templates::Template* TutorialMessage = nullptr;        // the box unless a message brings its own
    const engine::templates::Template* TutorialCanvas = nullptr;         // copied for the game runner
    const engine::templates::Template* TutorialCanvasMenu = nullptr;     // copied for the menu runner

    template <class V>
    void Describe(V& v)
    {
        v("AssetGame", AssetGame);
        v("AssetMenu", AssetMenu);
        v("TutorialMessage", TutorialMessage);
        v("TutorialCanvas", TutorialCanvas);
        v("TutorialCanvasMenu", TutorialCanvasMenu);
    }
};

} // namespace durnhold
