/*
 * Compares two records, the options at the last staging point and the options as edited since, to
 * decide whether Apply is available and whether the popup must be asked. Control events write to
 * the edited record; Apply makes it the new baseline, while Exit puts the baseline's language
 * back. Volumes bypass both records and go straight to the audio manager. OnEnabled has to fill
 * the controls, then bind them, then take the baseline, and Apply may suspend on the popup with
 * leaving locked.
 */
#include "game/screens/settings/OptionsWindow.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/screens/mobile/ImproveOptionsWindowForMobile.h"
#include "game/screens/mobile/RemoveInOptions.h"
#include "game/screens/mobile/SceneName.h"
#include "game/screens/settings/ApplyGraphicsPopup.h"
#include "game/screens/settings/OptionsLanguageSwitcher.h"
#include "game/screens/settings/OptionsResolutionSwitcher.h"
#include "game/ui/localization/Localization.h"

namespace durnhold {

void OptionsWindow::GameOptionsBeforeChanging::ApplyOptions() const
{
    // An empty language is skipped, so a record that was never filled leaves the current language
    // alone.
    if (!Language.empty() && Language != Localization::Language())
        Localization::SetLanguage(Language);
}

bool OptionsWindow::IsScene(const char* sceneName) const
{
    // With a scene list, any loaded scene may match, and the window's own scene is not consulted
    // even if none does.
    if (Scenes) {
        for (const auto& scene : Scenes->Loaded())
            if (scene->Name() == sceneName)
                return true;
        return false;
    }
    return Owner().OwnerScene().Name() == sceneName;
}

void OptionsWindow::OnStarted()
{
    // Game is tested first, so its set of removals wins when both scenes are loaded.
    if (IsScene(SceneNameText(SceneName::Game)))
        RemoveInOptions::RemoveUnusedOptions(Owner());
    else if (IsScene(SceneNameText(SceneName::Menu)))
        RemoveInOptions::RemoveUnusedOptionsAndExitButton(Owner());
    RemoveInOptions::MakeOptionsMoreSpacious(Owner());
    ImproveOptionsWindowForMobile::Execute(Scenes, this);
}

void OptionsWindow::OnEnabled()
{
    engine::SceneObject& self = Owner();
    // The controls show what is in force before anything listens: putting them there is no change.
    if (auto* sound = SoundSlider.Get(self)) {
        // The range is set before the value so the value is placed on the final scale. The floor
        // stays above zero because a decibel conversion of zero has no finite result, while 20 *
        // log10(0.001) is -60.
        sound->SetRange(MinSliderValue, sound->MaxValue());
        sound->SetValueWithoutNotify(AdvancedAudioManager::GetVolume(ChannelType::Sounds, false));
    }
    if (auto* music = MusicSlider.Get(self)) {
        music->SetRange(MinSliderValue, music->MaxValue());
        music->SetValueWithoutNotify(AdvancedAudioManager::GetVolume(ChannelType::Music, false));
    }
    if (auto* toggle = PlayInWindowToggle.Get(self))
        toggle->SetIsOnWithoutNotify(!engine::Screen::FullScreen());
    // Counts the bindings made, so a missing control leaves no gap. The toggle, two switchers, two
    // sliders and three buttons can fill all eight slots of m_Connections; another binding needs a
    // larger array.
    size_t n = 0;
    if (auto* toggle = PlayInWindowToggle.Get(self)) {
        m_Connections[n++] = toggle->OnValueChanged.AddScoped([this](bool isWindowMode) { StageFullScreenState(isWindowMode); });
    }
    if (auto* resolution = ResolutionSwitcher.Get(self))
        m_Connections[n++] = resolution->onValueChanged.AddScoped([this](const PureResolution& r) { StageResolution(r); });
    if (auto* language = LanguageSwitcher.Get(self))
        m_Connections[n++] = language->onValueChanged.AddScoped([this](const std::string& l) { StageLanguage(l); });
    if (auto* sound = SoundSlider.Get(self))
        m_Connections[n++] = sound->OnValueChanged.AddScoped([this](float v) { ChangeSoundVolume(v); });
    if (auto* music = MusicSlider.Get(self))
        m_Connections[n++] = music->OnValueChanged.AddScoped([this](float v) { ChangeMusicVolume(v); });
    if (auto* apply = ApplyButton.Get(self)) {
        m_Connections[n++] = apply->OnClick.AddScoped([this] { Apply().Forget(); });
        apply->SetInteractable(false);
    }
    if (auto* quit = QuitButton.Get(self))
        m_Connections[n++] = quit->OnClick.AddScoped([this] { Exit(); });
    if (auto* exit = ExitButton.Get(self))
        m_Connections[n++] = exit->OnClick.AddScoped([this] { Exit(); });

    // Both records become equal here, which matches the Apply button having just been disabled.
    StageCurrentSettings(nullptr);
}

void OptionsWindow::OnDisabled()
{
    for (engine::ScopedConnection& c : m_Connections)
        c.Disconnect();
}

void OptionsWindow::StageCurrentSettings(const GameOptionsBeforeChanging* options)
{
    if (options) {
        // A copy first: the argument may be one of the two records.
        const GameOptionsBeforeChanging staged = *options;
        OptionsBeforeChanging = staged;
        OptionsAfterChanging = staged;
        return;
    }
    GameOptionsBeforeChanging now;
    now.Language = Localization::Language();
    // The size comes from the switcher's staged value, not from the screen; without a switcher it
    // stays 0 x 0.
    if (auto* resolution = ResolutionSwitcher.Get(Owner()))
        now.Resolution = resolution->StagedResolution();
    now.IsWindowMode = !engine::Screen::FullScreen();
    OptionsBeforeChanging = now;
    OptionsAfterChanging = now;
}

void OptionsWindow::StageFullScreenState(bool isWindowMode)
{
    // True means windowed, the opposite sense of Screen::FullScreen.
    OptionsAfterChanging.IsWindowMode = isWindowMode;
    AdvancedAudioManager::PlayButtonUI(true);
    UpdateApplyButtonInteraction();
}

void OptionsWindow::StageResolution(const PureResolution& resolution)
{
    OptionsAfterChanging.Resolution = resolution;
    AdvancedAudioManager::PlayButtonUI(true);
    UpdateApplyButtonInteraction();
}

void OptionsWindow::StageLanguage(const std::string& language)
{
    OptionsAfterChanging.Language = language;
    AdvancedAudioManager::PlayButtonUI(true);
    UpdateApplyButtonInteraction();
}

void OptionsWindow::ChangeSoundVolume(float value) { AdvancedAudioManager::ChangeVolume(ChannelType::Sounds, value); }

void OptionsWindow::ChangeMusicVolume(float value) { AdvancedAudioManager::ChangeVolume(ChannelType::Music, value); }

bool OptionsWindow::IsGraphicOptionsChanged() const
{
    // A change here is what makes Apply ask the popup; a change of language alone does not.
    return !IsResolutionsEqual(OptionsAfterChanging.Resolution, OptionsBeforeChanging.Resolution)
           || OptionsAfterChanging.IsWindowMode != OptionsBeforeChanging.IsWindowMode;
}

bool OptionsWindow::IsOptionsChanged() const
{
    return OptionsAfterChanging.Language != OptionsBeforeChanging.Language || IsGraphicOptionsChanged();
}

void OptionsWindow::UpdateApplyButtonInteraction()
{
    // The test is against the baseline, not for any edit: going from 1280x720 to 1920x1080 and
    // back disables the button again.
    if (auto* apply = ApplyButton.Get(Owner()))
        apply->SetInteractable(IsOptionsChanged());
}

void OptionsWindow::SetLeavingInteractable(bool interactable)
{
    if (auto* exit = ExitButton.Get(Owner()))
        exit->SetInteractable(interactable);
    if (auto* quit = QuitButton.Get(Owner()))
        quit->SetInteractable(interactable);
}

// A coroutine: it runs straight through when only the language changed, and otherwise waits for
// the popup's answer before settling the records.
engine::async::Task<void> OptionsWindow::Apply()
{
    AdvancedAudioManager::PlayButtonUI(true);
    m_Applying = true;
    // Exit during the wait would put the baseline language back while this call still holds staged
    // values to commit, so both ways out stay locked until the answer is in.
    SetLeavingInteractable(false);
    OptionsAfterChanging.ApplyOptions();
    if (IsGraphicOptionsChanged()) {
        bool keep = true;
        if (ApplyGraphicsPopup* popup = ApplyGraphicsPopupRef.Get(Owner()))
            keep = co_await popup->Init(secondDelayToApplyGraphic);
        else
            Log::w("OptionsWindow on \"" + Owner().Name() + "\": field 'ApplyGraphicsPopup': no popup at \""
                   + ApplyGraphicsPopupRef.Path + "\"; the graphics values are kept unconfirmed");
        // A refusal undoes only the graphics values. With 1280x720 as baseline and 1920x1080
        // staged along with a new language, the size returns to 1280x720 and the language stays.
        if (!keep) {
            OptionsAfterChanging.Resolution = OptionsBeforeChanging.Resolution;
            OptionsAfterChanging.IsWindowMode = OptionsBeforeChanging.IsWindowMode;
            // The controls must be moved back as well, or they would go on showing the refused
            // values. The size setter also raises its event, which stages the same baseline size
            // again.
            if (auto* resolution = ResolutionSwitcher.Get(Owner()))
                resolution->SetStagedResolution(OptionsBeforeChanging.Resolution);
            if (auto* toggle = PlayInWindowToggle.Get(Owner()))
                toggle->SetIsOn(OptionsBeforeChanging.IsWindowMode);
            OptionsAfterChanging.ApplyOptions();
        }
    }
    SetLeavingInteractable(true);
    m_Applying = false;
    // The edited record becomes the baseline, so a later Exit keeps the applied language. Staging
    // does not touch the Apply button, hence the separate update that disables it.
    StageCurrentSettings(&OptionsAfterChanging);
    UpdateApplyButtonInteraction();
}

void OptionsWindow::Exit()
{
    AdvancedAudioManager::PlayButtonUI(true);
    // Undoes a language preview that was not applied; after Apply the baseline already holds the
    // chosen language and nothing changes. Volumes are not rolled back, only saved on closing.
    OptionsBeforeChanging.ApplyOptions();
    CloseWindowAsync();
}

void OptionsWindow::CloseWindowAsync() { AdvancedAudioManager::SaveVolumes(); }

} // namespace durnhold
