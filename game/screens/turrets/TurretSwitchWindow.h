#pragma once
// The turret switch wheel: the aim input picks a mounted turret by its angle from the centre (the mouse
// inside a dead zone of 0.1 of the viewport picks none); in pad modes releasing the stick with a sector
// highlighted closes the window. The turret service reads ChosenTurret when the window has closed.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/screens/ScreenRefs.h"
#include "game/spider/turrets/ITurretSwitchChoice.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class IAimInput;
class TurretEntity;
class TurretSectorUI;

class TurretSwitchWindow final : public engine::Component, public engine::assets::Describable, public ITurretSwitchChoice {
public:
    DURN_DESCRIBABLE(TurretSwitchWindow)

    static constexpr float NoSelectRadius = 0.1f;

    const WindowAsset* Window = nullptr;
    std::vector<std::string> Sectors; // paths of the sectors
    AudioClipContext SelectSound;

    void Inject(IAimInput* input, TurretEntity* turretEntity)
    {
        Input = input;
        TurretEntity_ = turretEntity;
    }

    TurretDescription* ChosenTurret() const override { return m_ChosenTurret; }
    TurretSectorUI* SelectedSector() const { return m_Selected.Get(); }
    void OnAimInput(engine::Vec2 position);
    // The signed angle in degrees from (1, 0) to v, counter-clockwise positive, in [-180, 180].
    static float SignedAngle(engine::Vec2 v);

    template <class V>
    void Describe(V& v)
    {
        v("Window", Window);
        v("Sectors", Sectors);
        v("SelectSound", SelectSound);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshSectors();
    void ResolveSectors();
    void Deselect();

    IAimInput* Input = nullptr;
    TurretEntity* TurretEntity_ = nullptr;
    std::vector<engine::Ref<TurretSectorUI>> m_Sectors;
    bool m_SectorsResolved = false;
    engine::Ref<TurretSectorUI> m_Selected;
    TurretDescription* m_ChosenTurret = nullptr;
    engine::Vec2 LastPosition;
    bool IsInit = false;
    engine::ScopedConnection m_Aim;
};

} // namespace durnhold
