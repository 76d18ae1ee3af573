#pragma once
// The control-mode icon: the turret sprite while the player controls the turret, the game sprite otherwise;
// the template's sprite until the first change.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/Sprite.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Image;
}

namespace durnhold {

class TurretEntity;

class ControlUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ControlUI)

    PathRef<engine::ui::Image> View; // empty: the image on its own object
    const engine::Sprite* Game = nullptr;
    const engine::Sprite* Turret = nullptr;

    void Inject(TurretEntity* turret);
    void ChangeSprite(bool isTurretActive);

    template <class V>
    void Describe(V& v)
    {
        v("View", View.Path);
        v("Game", Game);
        v("Turret", Turret);
    }

protected:
    void OnDestroyed() override { m_StateChanged.Disconnect(); }

private:
    engine::ScopedConnection m_StateChanged;
};

} // namespace durnhold
