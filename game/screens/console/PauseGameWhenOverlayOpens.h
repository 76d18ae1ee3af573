#pragma once
// Pauses a run when the platform's overlay opens. Waits every frame until an overlay provider is set up, then
// registers with it and switches itself off; its registration goes when it is destroyed. On this build only
// the default provider exists, and it reports an overlay only when the developers' command triggers it.
#include "engine/assets/Describable.h"
#include "game/screens/console/PauseGameHook.h"

namespace durnhold {

class IOverlayProvider;

class PauseGameWhenOverlayOpens final : public PauseGameHook, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PauseGameWhenOverlayOpens)

    bool IsRegistered() const { return m_Provider != nullptr; }
    void OnOverlayOpened();

    template <class V>
    void Describe(V& v)
    {
        DescribePause(v);
    }

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    IOverlayProvider* m_Provider = nullptr; // the provider it registered with
};

} // namespace durnhold
