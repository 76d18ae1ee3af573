/*
 * Remembers a label's font size in Capture and writes it back, scaled or plain, in Scale. Capture
 * has to come first, since without a captured label Scale does nothing.
 */
#include "game/screens/settings/SteamDeckFontSize.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace durnhold {

void SteamDeckFontSize::Capture()
{
    m_Label = Owner().GetComponent<engine::ui::Label>();
    if (engine::ui::Label* label = m_Label.Get())
        m_Base = WholeSizes() ? static_cast<float>(static_cast<int>(label->FontSize)) : label->FontSize;
}

void SteamDeckFontSize::Scale(bool on)
{
    engine::ui::Label* label = m_Label.Get();
    if (!label)
        return;
    // Worked out from the captured size, so repeated switching never compounds: 15 gives 22.5, cut
    // to 22 for whole sizes, and then 15 again.
    float size = on ? m_Base * FontSizeMultiplier : m_Base;
    if (WholeSizes())
        size = static_cast<float>(static_cast<int>(size));
    label->FontSize = size;
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>()) {
        // The label's own rectangle is rebuilt before its parent's, so the parent arranges the new
        // size.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        if (engine::SceneObject* parent = Owner().Parent())
            if (auto* parentRect = parent->GetComponent<engine::ui::RectTransform>())
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
    }
}

} // namespace durnhold
