/*
 * Points a letter's canvas at the main camera on each enable, and sets its text from a
 * localization key through Init.
 */
#include "game/screens/hud/LetterUIView.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void LetterUIView::Init(const std::string& noteLocalizationKey)
{
    if (LocalizedCanvasText* text = letterTextLocalized.Get(Owner()))
        text->SetId(noteLocalizationKey);
}

void LetterUIView::OnEnabled()
{
    if (engine::ui::Canvas* canvas = Canvas.Get(Owner(), true))
        canvas->SetWorldCamera(engine::Camera::Main());
    if (m_IsInited)
        AdvancedAudioManager::Play(OpenLetterSound, AudioContext::Default(), true);
    // Raised only after the check above, so the first enable still finds it false and stays
    // silent.
    m_IsInited = true;
}

} // namespace durnhold
