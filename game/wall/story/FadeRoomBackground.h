#pragma once
// The root of a story or wow room's template: its cover hides the room until the room is opened.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class FadeRoomBackground final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(FadeRoomBackground)

    std::string FadeSpritePath; // the cover's sprite renderer, by path; empty: the object's own

    template <class V>
    void Describe(V& v)
    {
        v("FadeSprite", FadeSpritePath);
    }

    // Opens the room: the cover goes.
    void Show();
    bool IsCoverShown();

protected:
    void OnStarted() override;

private:
    engine::SpriteRenderer* Cover();
    engine::Ref<engine::SpriteRenderer> m_Cover;
};

} // namespace durnhold
