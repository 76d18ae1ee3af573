#pragma once
// The current-weapon icon: the picture and name of the turret switched to, and the weapon panel shown only
// while more than one turret is mounted.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Image;
}

namespace durnhold {

class LocalizedCanvasText;
class TurretDescription;
class TurretEntity;

class WeaponIconUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(WeaponIconUI)

    PathRef<engine::ui::Image> Icon;
    PathRef<LocalizedCanvasText> LocalizedText;
    ObjectPath WeaponPanel;

    void Inject(TurretEntity* turretEntity) { TurretEntity_ = turretEntity; }
    void OnSwitchTurret(const TurretDescription* turret);
    void UpdatePanel();

    template <class V>
    void Describe(V& v)
    {
        v("Icon", Icon.Path);
        v("LocalizedText", LocalizedText.Path);
        v("WeaponPanel", WeaponPanel.Path);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdatePanel(); }
    void OnDestroyed() override;

private:
    TurretEntity* TurretEntity_ = nullptr;
    engine::ScopedConnection m_Switch, m_Quantity;
};

} // namespace durnhold
