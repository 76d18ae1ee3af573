/*
 * Turns aim input into a turret chosen on a wheel. Each opening subscribes to the input, clears
 * the choice and refreshes the sectors; OnAimInput then makes an angle of the position, finds a
 * selectable sector that contains it and stores its turret in m_ChosenTurret. Closing removes the
 * highlight and m_Selected but leaves m_ChosenTurret, which lasts until the next opening clears
 * it.
 */
#include "game/screens/turrets/TurretSwitchWindow.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/screens/turrets/TurretSectorUI.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void TurretSwitchWindow::ResolveSectors()
{
    if (m_SectorsResolved)
        return;
    m_SectorsResolved = true;
    m_Sectors.reserve(Sectors.size());
    // Paths that do not resolve are left out, so positions in m_Sectors need not match those in
    // Sectors.
    for (const std::string& path : Sectors)
        if (TurretSectorUI* sector = ResolveComponent<TurretSectorUI>(Owner(), path))
            m_Sectors.emplace_back(sector);
}

void TurretSwitchWindow::RefreshSectors()
{
    ResolveSectors();
    // Makes sectors selectable, never the other way.
    for (const auto& s : m_Sectors)
        if (TurretSectorUI* sector = s.Get(); sector && sector->TurretAsset() && TurretEntity_
                                             && TurretEntity_->IsTurretActivated(*sector->TurretAsset()))
            sector->ChangeSelectable(true);
}

void TurretSwitchWindow::OnEnabled()
{
    if (Input)
        m_Aim = Input->OnAimInput().AddScoped([this](engine::Vec2 p) { OnAimInput(p); });
    m_ChosenTurret = nullptr;
    RefreshSectors();
}

void TurretSwitchWindow::OnDisabled()
{
    m_Aim.Disconnect();
    Deselect();
}

void TurretSwitchWindow::Deselect()
{
    if (TurretSectorUI* sector = m_Selected.Get())
        sector->Deselect();
    m_Selected.Reset();
}

float TurretSwitchWindow::SignedAngle(engine::Vec2 v)
{
    const double length = std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
    // A zero vector has no direction; returning here avoids a division by zero.
    if (length < 1e-15)
        return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    const double cosine = std::clamp(static_cast<double>(v.x) / length, -1.0, 1.0);
    const double degrees = std::acos(cosine) * 180.0 / 3.14159265358979323846;
    // acos covers only 0 to 180, so the sign of y picks the half: (0, 1) gives 90, (0, -1) gives
    // -90 and (-1, 0) gives 180.
    return static_cast<float>(v.y >= 0.0f ? degrees : -degrees);
}

void TurretSwitchWindow::OnAimInput(engine::Vec2 p)
{
    if (!IsInit) {
        RefreshSectors();
        IsInit = true;
    }
    const engine::Vec2 d = p - LastPosition;
    // Compares squared lengths, so moves shorter than 1e-5 are dropped and an unmoved pointer or
    // stick changes nothing.
    if (d.x * d.x + d.y * d.y < 1e-10f)
        return;
    LastPosition = p;
    engine::Vec2 v = p;
    if (InputModeUtil::CurrentInputMode() == InputMode::KeyboardAndMouse) {
        const engine::Camera* camera = engine::Camera::Main();
        // Measures the pointer from the middle of the view: a viewport point of (0.75, 0.5)
        // becomes (0.25, 0), which is angle 0.
        v = (camera ? camera->ScreenToViewportPoint(p) : engine::Vec2{0.5f, 0.5f}) - engine::Vec2{0.5f, 0.5f};
        // With the mouse, going back to the middle cancels the choice, whereas a stick returning
        // to its centre confirms it.
        if (v.x * v.x + v.y * v.y < NoSelectRadius * NoSelectRadius) {
            Deselect();
            m_ChosenTurret = nullptr;
            return;
        }
    } else if (v.x * v.x + v.y * v.y < 1e-10f && m_Selected) {
        // Releasing the stick confirms the highlighted turret.
        if (Window)
            WindowsAggregator::CloseWindow(Window->ID());
        return;
    }
    const float angle = SignedAngle(v);
    TurretSectorUI* found = nullptr;
    for (const auto& s : m_Sectors)
        if (TurretSectorUI* sector = s.Get(); sector && sector->Selectable() && sector->Contains(angle)) {
            found = sector;
            break;
        }
    // Over a gap or a sector that cannot be selected, the earlier choice stays; staying within one
    // sector does not replay the sound.
    if (!found || found == m_Selected.Get())
        return;
    AdvancedAudioManager::Play(SelectSound);
    Deselect();
    found->Select();
    m_Selected = found;
    m_ChosenTurret = found->TurretAsset();
}

} // namespace durnhold
