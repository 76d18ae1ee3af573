/*
 * Keeps a room covered by enabling a sprite renderer at start and uncovers it by disabling that
 * renderer; the renderer is looked up on first use and then cached.
 */
#include "game/wall/story/FadeRoomBackground.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"

namespace durnhold {

engine::SpriteRenderer* FadeRoomBackground::Cover()
{
    if (!m_Cover) {
        engine::SceneObject* at = FadeSpritePath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), FadeSpritePath);
        if (engine::SpriteRenderer* renderer = at ? at->GetComponent<engine::SpriteRenderer>() : nullptr)
            m_Cover = renderer;
    }
    return m_Cover.Get();
}

void FadeRoomBackground::OnStarted()
{
    if (engine::SpriteRenderer* cover = Cover())
        cover->SetEnabled(true);
}

bool FadeRoomBackground::IsCoverShown()
{
    engine::SpriteRenderer* cover = Cover();
    // A room whose cover cannot be found counts as uncovered.
    return cover && cover->Enabled();
}

void FadeRoomBackground::Show()
{
    if (engine::SpriteRenderer* cover = Cover())
        cover->SetEnabled(false);
    // The state is read back from the renderer, not assumed.
    Log::i(std::string("FadeRoomBackground is ") + (IsCoverShown() ? "True" : "False"));
}

} // namespace durnhold
