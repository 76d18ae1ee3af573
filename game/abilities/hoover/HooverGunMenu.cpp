/*
 * Compares the relic's tier with the last one handled at every update and touches the images only
 * on a difference.
 */
#include "game/abilities/hoover/HooverGunMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace durnhold {

void HooverGunMenu::OnUpdate()
{
    // Without a relic the tier is 0. m_CurrentTier starts at -1, so even tier 0 is applied on the
    // first update.
    const int tier = VacuumRelic ? VacuumRelic->CurrentTier : 0;
    if (tier == m_CurrentTier)
        return;
    if (tier >= 0 && static_cast<std::size_t>(tier) < Levels.size()) {
        const SpriteFrontBack& pictures = Levels[static_cast<std::size_t>(tier)];
        engine::SceneObject* back = BackPath.empty() ? nullptr : Owner().FindChild(BackPath);
        engine::SceneObject* front = FrontPath.empty() ? nullptr : Owner().FindChild(FrontPath);
        if (auto* image = back ? back->GetComponent<engine::ui::Image>() : nullptr)
            image->SetSprite(pictures.Back);
        if (auto* image = front ? front->GetComponent<engine::ui::Image>() : nullptr)
            image->SetSprite(pictures.Front);
        if (auto* rect = back ? back->GetComponent<engine::ui::RectTransform>() : nullptr)
            rect->SizeDelta = SizeDelta;
    }
    // Stored even when no picture fits: with three Levels, tier 3 keeps the old images and is not
    // tried again.
    m_CurrentTier = tier;
}

} // namespace durnhold
