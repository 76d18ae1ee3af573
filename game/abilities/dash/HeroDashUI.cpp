/*
 * Turns the dash's progress events into the width of a sprite.
 */
#include "game/abilities/dash/HeroDashUI.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/dash/HeroDashEntity.h"

namespace durnhold {

// Looked up anew on each call; null if the path is empty or leads to no sprite, and callers then
// skip the bar.
engine::SpriteRenderer* HeroDashUI::Bar() const
{
    engine::SceneObject* o = ProgresBarPath.empty() ? nullptr : Owner().FindChild(ProgresBarPath);
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void HeroDashUI::Init(HeroDashEntity& heroDash)
{
    m_Progress = heroDash.OnUpdateProgress.AddScoped([this](float progress) { UpdateProgress(progress); });
    if (engine::SceneObject* panel = PanelPath.empty() ? nullptr : Owner().FindChild(PanelPath))
        panel->SetActive(true);
    // Tick raises nothing while the dash is ready, so the first width is set here.
    UpdateProgress(heroDash.Progress());
}

void HeroDashUI::UpdateProgress(float progress)
{
    // With the default range, progress 0.5 gives width 0.45.
    if (engine::SpriteRenderer* bar = Bar())
        bar->SetSize({ProgresValue.x + (ProgresValue.y - ProgresValue.x) * progress, bar->Size().y});
}

float HeroDashUI::BarWidthNow() const
{
    const engine::SpriteRenderer* bar = Bar();
    return bar ? bar->Size().x : 0.0f;
}

} // namespace durnhold
