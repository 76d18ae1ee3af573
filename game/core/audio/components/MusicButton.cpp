/*
 * Subscribes to the button found on its object and turns each click into a request to the audio
 * manager, either for the shared interface sound or for the clip context built at start.
 */
#include "game/core/audio/components/MusicButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"

namespace durnhold {

void MusicButton::OnCreated()
{
    m_Button = Owner().GetComponent<engine::ui::Button>();
    if (!m_Button)
        Log::e("MusicButton on \"" + Owner().Name() + "\": no button on its object, it plays nothing");
}

void MusicButton::OnStarted()
{
    if (CustomSound) {
        // Starts from the defaults, so the click plays once at volume 1 and anything set in
        // ClipContext before is lost.
        ClipContext = AudioClipContext{};
        ClipContext.ChannelType = ChannelType::Sounds;
        ClipContext.Clip = Click;
        ClipContext.IgnorePause = true;
    }
    if (engine::ui::Button* button = m_Button.Get())
        m_Click = button->OnClick.AddScoped([this] { OnButtonClickInternal(); });
}

void MusicButton::OnDestroyed() { m_Click.Disconnect(); }

void MusicButton::OnButtonClickInternal()
{
    if (!IsActiveAndEnabled() && !PlayInactive)
        return;
    if (!CustomSound) {
        const engine::ui::Button* button = m_Button.Get();
        // A button that no longer exists counts as not interactable.
        AdvancedAudioManager::PlayButtonUI(button && button->Interactable());
        return;
    }
    AdvancedAudioManager::Play(ClipContext, AudioContext::Default());
}

} // namespace durnhold
