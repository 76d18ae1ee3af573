#pragma once
// The options window, opened by id from the menu and the game: volume sliders and the difficulty act at
// once; the language previews at once and is staged (exit undoes an unapplied preview, apply keeps it); the
// resolution and window mode are only staged, and applying them asks the confirmation popup, which reverts
// them by itself when left unanswered. The apply button is interactable only while something staged differs
// from what is in force. When it starts, the phone layout takes off the rows this build has no use for.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/settings/PureResolution.h"

namespace engine {
class SceneManager;
namespace ui {
class Button;
class Slider;
class Toggle;
} // namespace ui
} // namespace engine

namespace durnhold {

class ApplyGraphicsPopup;
class OptionsLanguageSwitcher;
class OptionsResolutionSwitcher;

class OptionsWindow : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OptionsWindow)

    // The values in force, or the staged ones.
    struct GameOptionsBeforeChanging {
        std::string Language;
        PureResolution Resolution;
        bool IsWindowMode = false;

        // Makes the language current; the screen is not touched.
        void ApplyOptions() const;
    };

    void Inject(engine::SceneManager* scenes) { Scenes = scenes; }

    // Paths from this object.
    PathRef<engine::ui::Toggle> PlayInWindowToggle;
    PathRef<ApplyGraphicsPopup> ApplyGraphicsPopupRef;
    PathRef<OptionsResolutionSwitcher> ResolutionSwitcher;
    PathRef<OptionsLanguageSwitcher> LanguageSwitcher;
    PathRef<engine::ui::Slider> SoundSlider;
    PathRef<engine::ui::Slider> MusicSlider;
    PathRef<engine::ui::Button> QuitButton;
    PathRef<engine::ui::Button> ExitButton;
    PathRef<engine::ui::Button> ApplyButton;
    float secondDelayToApplyGraphic = 15.0f; // s
    float MinSliderValue = 0.001f;           // -60 dB

    template <class V>
    void Describe(V& v)
    {
        v("PlayInWindowToggle", PlayInWindowToggle.Path);
        v("ApplyGraphicsPopup", ApplyGraphicsPopupRef.Path);
        v("ResolutionSwitcher", ResolutionSwitcher.Path);
        v("LanguageSwitcher", LanguageSwitcher.Path);
        v("SoundSlider", SoundSlider.Path);
        v("MusicSlider", MusicSlider.Path);
        v("QuitButton", QuitButton.Path);
        v("ExitButton", ExitButton.Path);
        v("ApplyButton", ApplyButton.Path);
        v("secondDelayToApplyGraphic", secondDelayToApplyGraphic);
        v("MinSliderValue", MinSliderValue);
    }

    GameOptionsBeforeChanging OptionsBeforeChanging;
    GameOptionsBeforeChanging OptionsAfterChanging;
    engine::SceneManager* Scenes = nullptr;

    void StageFullScreenState(bool isWindowMode);
    void StageResolution(const PureResolution& resolution);
    void StageLanguage(const std::string& language);
    void ChangeSoundVolume(float value);
    void ChangeMusicVolume(float value);
    engine::async::Task<void> Apply();
    void Exit();
    // Both records from the given one, or from what is in force now.
    void StageCurrentSettings(const GameOptionsBeforeChanging* options);
    void UpdateApplyButtonInteraction();
    bool IsOptionsChanged() const;
    bool IsGraphicOptionsChanged() const;
    static bool IsResolutionsEqual(const PureResolution& lv, const PureResolution& rv) { return lv.Equals(rv); }
    // A loaded scene has this name ("Game", "Menu"); without the scene list, the window's own scene.
    bool IsScene(const char* sceneName) const;
    virtual void CloseWindowAsync();
    bool IsApplying() const { return m_Applying; }

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetLeavingInteractable(bool interactable);

    engine::ScopedConnection m_Connections[8];
    bool m_Applying = false;
};

} // namespace durnhold
