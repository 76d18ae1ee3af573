/*
 * Runs a routine that hides the content, forces a layout rebuild each frame and reveals the
 * content at the end; creation and enabling both try to start it. A finished run sets m_Settled,
 * which keeps later enables from hiding the window again.
 */
#include "game/ui/localization/WindowLayoutRecalculator.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"

namespace durnhold {
namespace {
// An unset path must mean "no object", so it is answered here and not passed to Resolve.
engine::SceneObject* Find(engine::SceneObject& from, const std::string& path)
{
    return path.empty() ? nullptr : engine::ui::PersistentCall::Resolve(from, path);
}
} // namespace

void WindowLayoutRecalculator::OnCreated() { Recalculate(); }

void WindowLayoutRecalculator::OnEnabled()
{
    // A window closed before its layout settled left the routine stopped: it starts again with the window.
    if (!m_Settled && !engine::async::Scheduler::Main().IsRunning(m_Routine))
        Recalculate();
}

void WindowLayoutRecalculator::Recalculate()
{
    // Nothing starts while the object is inactive; m_Settled stays false, so OnEnabled tries
    // again.
    if (!Owner().ActiveInHierarchy())
        return;
    m_Routine = engine::async::Scheduler::Main().Start(*this, Settle());
}

engine::async::Routine WindowLayoutRecalculator::Settle()
{
    engine::SceneObject* groupObject = Find(Owner(), CanvasGroup);
    const engine::Ref<engine::ui::CanvasGroup> group = groupObject ? groupObject->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    const engine::Ref<engine::SceneObject> control = Find(Owner(), ControlObject);
    // Taken before the first rebuild, since the loop compares against it. Without a control object
    // the loop runs all 10 frames.
    const engine::Vec2 remembered = control ? control->Position() : engine::Vec2{};
    if (group)
        group->SetAlpha(0.0f);
    for (int frame = 0; frame < MaxFrames; ++frame) {
        co_await engine::async::NextFrame{};
        if (engine::SceneObject* layout = Find(Owner(), LayoutGroup))
            if (auto* rect = layout->GetComponent<engine::ui::RectTransform>())
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        // The distance is squared, so 1e-10 stands for a move of 0.00001 units; anything smaller
        // counts as standing still.
        if (control && (control->Position() - remembered).SqrLength() >= 1e-10f)
            break;
    }
    if (group)
        group->SetAlpha(1.0f);
    m_Settled = true;
}

} // namespace durnhold
