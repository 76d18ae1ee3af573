#pragma once
// What the two platform pause hooks share: in a run, unless a window that pauses the game already is open, open
// the settings window over the current one (it pauses the game while it is open).
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/assets/FieldReader.h"

namespace durnhold {

class PauseGameHook : public engine::Component {
public:
    WindowAsset* _settingsWindowAsset = nullptr;
    std::vector<WindowAsset*> _windowAssetsThatAlreadyPauseTheGame;

    // True when it opened the settings window.
    bool PauseIfNeeded();

protected:
    template <class V>
    void DescribePause(V& v)
    {
        v("_settingsWindowAsset", _settingsWindowAsset);
        v("_windowAssetsThatAlreadyPauseTheGame", _windowAssetsThatAlreadyPauseTheGame);
    }
};

} // namespace durnhold
