/*
 * Mirrors the vacuum's storage in the scene. Init subscribes to the vacuum's two storage events
 * and draws the first state; after that each change of the storage runs UpdateProgress, and each
 * refused resource runs ReachedMaximum. Child objects are looked up by path at each use, and a
 * missing one simply leaves its part undrawn.
 */
#include "game/abilities/hoover/ResourceHooverUI.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"

namespace durnhold {

engine::SpriteRenderer* ResourceHooverUI::Renderer(const std::string& path) const
{
    engine::SceneObject* o = path.empty() ? nullptr : Owner().FindChild(path);
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void ResourceHooverUI::Init(ResourceHooverEntity& vacuum)
{
    m_Vacuum = &vacuum;
    m_Changed = vacuum.OnStorageChanged.AddScoped([this] { UpdateProgress(); });
    m_Filled = vacuum.OnStorageFilled.AddScoped([this] { ReachedMaximum(); });
    if (!FrontSprites.empty())
        if (engine::SpriteRenderer* front = Renderer(FrontBarPath)) {
            const int last = static_cast<int>(FrontSprites.size()) - 1;
            // Tiers beyond the list use the last picture: with three sprites, tier 5 gives index
            // 2.
            front->SetSprite(FrontSprites[static_cast<std::size_t>(std::clamp(vacuum.StorageTier(), 0, last))]);
        }
    UpdateProgress();
}

// Interpolates between the empty and full widths. With 0.05 and 0.9, 3 of 10 gives 0.05 + 0.85 *
// 0.3 = 0.305. A count above the size is held at full.
float ResourceHooverUI::BarWidth(engine::Vec2 progresValue, std::size_t count, int size)
{
    const float fill = size > 0 ? std::min(1.0f, static_cast<float>(count) / static_cast<float>(size)) : 1.0f;
    return progresValue.x + (progresValue.y - progresValue.x) * fill;
}

void ResourceHooverUI::UpdateProgress()
{
    if (!m_Vacuum)
        return;
    const std::size_t count = m_Vacuum->Storage().size();
    if (engine::SceneObject* panel = PanelPath.empty() ? nullptr : Owner().FindChild(PanelPath))
        panel->SetActive(count > 0);
    if (engine::SpriteRenderer* bar = Renderer(ProgresBarPath))
        bar->SetSize({BarWidth(ProgresValue, count, m_Vacuum->StorageSize()), bar->Size().y});
}

// The count rises even when there is no animator to play the flash.
void ResourceHooverUI::ReachedMaximum()
{
    ++m_ReachedMaximum;
    if (auto* animator = Owner().GetComponent<engine::Animator>())
        animator->SetTrigger(ReachedMaximumTrigger);
}

bool ResourceHooverUI::IsPanelShown() const
{
    engine::SceneObject* panel = PanelPath.empty() ? nullptr : Owner().FindChild(PanelPath);
    return panel && panel->ActiveSelf();
}

float ResourceHooverUI::BarWidthNow() const
{
    engine::SpriteRenderer* bar = Renderer(ProgresBarPath);
    return bar ? bar->Size().x : 0.0f;
}

// The handlers capture this, so they are cut off before the vacuum pointer is cleared.
void ResourceHooverUI::OnDestroyed()
{
    m_Changed.Disconnect();
    m_Filled.Disconnect();
    m_Vacuum = nullptr;
}

} // namespace durnhold
