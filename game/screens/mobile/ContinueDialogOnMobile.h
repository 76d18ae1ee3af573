#pragma once
// A tap on the hub dialog goes on to its next line (or hides it after the last), on a phone where there is
// no key for it. The dialog is found in the loaded scenes on first use when the scene names none.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/screens/ScreenRefs.h"

namespace engine {
class SceneManager;
}

namespace durnhold {

class MetashopDialog;

class ContinueDialogOnMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ContinueDialogOnMobile)

    void Inject(engine::SceneManager* scenes) { Scenes = scenes; }

    PathRef<MetashopDialog> _metashopDialog;
    engine::SceneManager* Scenes = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("_metashopDialog", _metashopDialog.Path);
    }

    void Continue();
};

} // namespace durnhold
