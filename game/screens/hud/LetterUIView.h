#pragma once
// A letter's view: shows the letter's text; every showing after the first (the silent one at creation) plays
// the open sound.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Canvas;
}

namespace durnhold {

class LocalizedCanvasText;

class LetterUIView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LetterUIView)

    PathRef<engine::ui::Canvas> Canvas; // empty: the canvas on its own object
    PathRef<LocalizedCanvasText> letterTextLocalized;
    AudioClipContext OpenLetterSound;

    void Init(const std::string& noteLocalizationKey);
    bool IsInited() const { return m_IsInited; }

    template <class V>
    void Describe(V& v)
    {
        v("Canvas", Canvas.Path);
        v("letterTextLocalized", letterTextLocalized.Path);
        v("OpenLetterSound", OpenLetterSound);
    }

protected:
    void OnEnabled() override;

private:
    bool m_IsInited = false;
};

} // namespace durnhold
