/*
 * Switches a rectangle between two anchor pairs: the configured one and the one it had at start.
 * The start pair is saved in OnStarted, so that has to run before a switch back. Both switches go
 * through Set.
 */
#include "game/screens/mobile/ChangeAnchorsOnResolutionNarrowerThan16To9.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace durnhold {

void ChangeAnchorsOnResolutionNarrowerThan16To9::OnStarted()
{
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>()) {
        m_StartMin = rect->AnchorMin;
        m_StartMax = rect->AnchorMax;
    }
}

void ChangeAnchorsOnResolutionNarrowerThan16To9::Set(engine::Vec2 min, engine::Vec2 max)
{
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>()) {
        rect->AnchorMin = min;
        rect->AnchorMax = max;
        // Cleared with either pair, so no earlier size offset carries over.
        rect->SizeDelta = {0.0f, 0.0f};
    }
}

void ChangeAnchorsOnResolutionNarrowerThan16To9::SwitchToResolutionNarrowerThan16To9() { Set(anchorMin, anchorMax); }

void ChangeAnchorsOnResolutionNarrowerThan16To9::SwitchToResolutionEqualOrWiderThan16To9() { Set(m_StartMin, m_StartMax); }

} // namespace durnhold
