#pragma once
// Hides a HUD panel while the talent window is open: an open request for that window's id hides it, the end
// of its close shows it again; other windows change nothing.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {



class WindowElementHiderUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(WindowElementHiderUI)

    ObjectPath Panel;
    const WindowAsset* TalentWindow = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Panel", Panel.Path);
        v("TalentWindow", TalentWindow);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Show(const std::string& id, bool state);

    engine::ScopedConnection m_Open, m_Close;
};

} // namespace durnhold
