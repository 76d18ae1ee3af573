#pragma once
// The lore slideshow: window after window, each revealing its groups in turn (a key or navigation press
// reveals the next group at once), waiting for a press after the last group; after the last window it hands
// over to NextWindow.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/AnyKeyPress.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

class INavigationInput;


class LoreSlider final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LoreSlider)

    struct LoreGroup {
        float TimeForShow = 1.0f; // s of scaled time
        ObjectPath LoreObject;
        template <class V>
        void Describe(V& v)
        {
            v("TimeForShow", TimeForShow);
            v("LoreObject", LoreObject.Path);
        }
    };
    struct LoreWindow {
        ObjectPath WindowObject;
        std::vector<LoreGroup> Groups;
        template <class V>
        void Describe(V& v)
        {
            v("WindowObject", WindowObject.Path);
            v("Groups", Groups);
        }
    };

    std::vector<LoreWindow> Windows;
    const WindowAsset* NextWindow = nullptr;

    void Inject(INavigationInput* navInput);
    void AnyKeyPress() { anyKeyPress = true; }

    template <class V>
    void Describe(V& v)
    {
        v("Windows", Windows);
        v("NextWindow", NextWindow);
    }

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    engine::async::Routine Slideshow();

    bool anyKeyPress = false;
    durnhold::AnyKeyPress m_Keys;
    engine::ScopedConnection m_Confirm, m_Cancel, m_Start;
};

} // namespace durnhold
