#pragma once
// The credits roll, from the menu or at the end of the game: a line per term rises from the template line's
// place at Speed (unscaled time) once the optional background has faded in; any key, a navigation press or
// the last line leaving the top ends it, closing the window in the menu and loading the menu scene otherwise.
// Credits with no terms end at once; a second showing starts afresh.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/templates/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/AnyKeyPress.h"
#include "game/screens/ScreenRefs.h"

namespace engine::templates {
class Template;
}
namespace engine::ui {
class Graphic;
class RectTransform;
} // namespace engine::ui

namespace durnhold {

class INavigationInput;
class LoadSceneEntity;
class LocalizedCanvasText;


class CreditsWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CreditsWindow)

    const WindowAsset* Current = nullptr;
    const WindowAsset* Room = nullptr;
    std::string MenuSceneName = "Menu";
    PathRef<engine::ui::Graphic> BackgroundFadeGraphic;
    ObjectPath Background;
    // The line template (a localized label) and the object the copies go under; the template's anchoring
    // decides where the roll starts.
    const engine::templates::Template* TextRef = nullptr;
    ObjectPath LinesParent;
    float Speed = 100.0f;        // canvas units per second
    float Offset = 20.0f;        // gap between lines
    float FadeSecondsTime = 1.0f;
    float EndFadeValue = 1.0f;
    std::vector<std::string> Texts;

    void Inject(INavigationInput* navigationInput, LoadSceneEntity* loadScene);
    bool IsMenuCredits() const;
    void GoToMainMenu();

    bool IsCompleted() const { return m_IsCompleted; }
    float T() const { return m_T; }
    size_t LineCount() const { return CurrentCredits.size(); }
    engine::ui::RectTransform* Line(size_t index) const;

    template <class V>
    void Describe(V& v)
    {
        v("Current", Current);
        v("Room", Room);
        v("MenuSceneName", MenuSceneName);
        v("BackgroundFadeGraphic", BackgroundFadeGraphic.Path);
        v("Background", Background.Path);
        v("TextRef", TextRef);
        v("LinesParent", LinesParent.Path);
        v("Speed", Speed);
        v("Offset", Offset);
        v("FadeSecondsTime", FadeSecondsTime);
        v("EndFadeValue", EndFadeValue);
        v("Texts", Texts);
    }

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void ClearLines();

    INavigationInput* NavigationInput = nullptr;
    LoadSceneEntity* LoadScene = nullptr;
    std::vector<engine::Ref<engine::ui::RectTransform>> CurrentCredits;
    engine::Color BackgroundColor;
    float m_T = 0.0f;
    bool m_IsCompleted = false;
    bool skipFirstFrame = true;
    AnyKeyPress m_Keys;
    engine::ScopedConnection m_Confirm, m_Cancel, m_Start;
};

} // namespace durnhold
