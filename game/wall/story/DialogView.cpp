/*
 * Puts a line's term into the bubble's label, waits briefly, then rebuilds the layout of the
 * label's parent. The label is found by path on first use and kept as a reference. Taps on a phone
 * are passed to the trigger that last showed a line here.
 */
#include "game/wall/story/DialogView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/wall/story/DialogTrigger.h"

namespace durnhold {

LocalizedCanvasText* DialogView::TextView()
{
    // An empty path means the label sits on this object. A failed lookup is not remembered, so the
    // next call tries again.
    if (!m_TextView) {
        engine::SceneObject* at = TextViewPath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), TextViewPath);
        if (at)
            if (LocalizedCanvasText* text = at->GetComponent<LocalizedCanvasText>())
                m_TextView = text;
    }
    return m_TextView.Get();
}

engine::async::Task<void> DialogView::SetText(std::string term)
{
    m_Term = term;
    LocalizedCanvasText* text = TextView();
    if (!text)
        co_return;
    text->SetId(term);
    co_await engine::async::Delay(0.05);
    // The label is fetched again because it may have gone during the wait.
    if (LocalizedCanvasText* still = TextView())
        if (engine::SceneObject* parent = still->Owner().Parent())
            if (auto* rect = parent->GetComponent<engine::ui::RectTransform>())
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void DialogView::SetDialogTrigger(DialogTrigger* trigger) { m_DialogTrigger = trigger; }

void DialogView::SkipOnMobile()
{
    if (MobilePlatform::IsMobile())
        if (DialogTrigger* trigger = m_DialogTrigger.Get())
            trigger->OnSkip();
}

} // namespace durnhold
