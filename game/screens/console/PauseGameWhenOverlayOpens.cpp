#include "game/screens/console/PauseGameWhenOverlayOpens.h"

#include "game/core/log/Log.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/PlatformProvider.h"

namespace durnhold {

void PauseGameWhenOverlayOpens::OnUpdate()
{
    IOverlayProvider* overlay = PlatformOverlay::PlatformInstance();
    if (!overlay)
        return;
    m_Provider = overlay;
    overlay->RegisterOverlayCallback(this, [this] { OnOverlayOpened(); });
    SetEnabled(false);
}

void PauseGameWhenOverlayOpens::OnDestroyed()
{
    // Only while the provider it registered with is still the live one: a destroyed provider took its list along.
    if (m_Provider && PlatformOverlay::PlatformInstance() == m_Provider)
        m_Provider->UnregisterOverlayCallback(this);
    m_Provider = nullptr;
}

void PauseGameWhenOverlayOpens::OnOverlayOpened()
{
    Log::i("[Overlay] Overlay has opened. Check if game pause is needed.");
    PauseIfNeeded();
}

} // namespace durnhold
