/*
 * Lays out, draws and hit-tests the root canvases. Layout rebuilds m_Order, Draw walks it forwards
 * and Raycast backwards, so what is painted last is hit first. Its pointers can outlive their
 * canvases, so both look them up in the live list before using them. Group state is passed down
 * the trees by value, so a group affects its own subtree and not its siblings.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

UiSystem::UiSystem() { m_Order.reserve(16); }

void UiSystem::Order()
{
    const auto& roots = Canvas::RootCanvases();
    m_Order.assign(roots.begin(), roots.end());
    std::sort(m_Order.begin(), m_Order.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder != b->SortingOrder)
            return a->SortingOrder < b->SortingOrder;
        // std::sort does not keep equal elements in order, so the sequence decides between
        // canvases of the same sorting order.
        return a->Sequence() < b->Sequence();
    });
}

void UiSystem::Layout(int screenWidth, int screenHeight)
{
    m_Fresh = true;
    m_Width = screenWidth;
    m_Height = screenHeight;
    Order();
    for (Canvas* canvas : m_Order) {
        // Fit must come before the rebuild, and a canvas it returns false for is not laid out.
        if (!canvas->IsActiveAndEnabled() || !canvas->Fit(screenWidth, screenHeight))
            continue;
        // One broken branch must not take the other canvases with it.
        try {
            LayoutRebuilder::RebuildCanvas(*canvas);
        } catch (const std::exception& e) {
            Logger::Error("Laying out the canvas " + canvas->Owner().Name() + " failed: " + e.what());
        }
    }
}

void UiSystem::Draw(RenderBackend& backend)
{
    m_Drawn = 0;
    if (!m_Fresh || m_Width != backend.Width() || m_Height != backend.Height())
        Layout(backend.Width(), backend.Height());
    // Cleared even when the back end draws nothing, so one layout serves one Draw call at most.
    m_Fresh = false;
    if (!backend.Draws())
        return;
    backend.SetClip(nullptr);
    UiDrawContext context;
    context.backend = &backend;
    context.screenHeight = backend.Height();
    const auto& live = Canvas::RootCanvases();
    for (const Canvas* canvas : m_Order) {
        if (std::find(live.begin(), live.end(), canvas) == live.end())
            continue; // destroyed since the last layout
        if (!canvas->IsActiveAndEnabled() || canvas->PixelRect().width <= 0.0f || canvas->PixelRect().height <= 0.0f)
            continue;
        const Rect p = canvas->PixelRect();
        // The canvas rectangle counts y from the bottom and the clip from the top: y 100 and
        // height 200 on a 720 pixel screen give a clip top of 720 - 300 = 420.
        const PixelRect clip{static_cast<int>(p.x), backend.Height() - static_cast<int>(p.y + p.height), static_cast<int>(p.width),
                             static_cast<int>(p.height)};
        backend.SetClip(&clip);
        context.canvas = canvas;
        DrawTree(canvas->Owner(), {}, context);
        // Flushed per canvas, before the next one changes the clip.
        backend.Flush();
    }
    backend.SetClip(nullptr);
}

void UiSystem::DrawTree(SceneObject& object, GroupState state, UiDrawContext& context)
{
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    state = CanvasGroup::Apply(state, object);
    // Ends the whole branch, children included.
    if (state.alpha <= 0.0f)
        return;
    // The context is shared by the whole walk, so alpha is set again for each object before its
    // graphics draw.
    context.alpha = state.alpha;
    const UiParts& parts = UiParts::Of(object);
    for (int i = 0; i < parts.graphicCount; ++i) {
        const Graphic* g = parts.graphics[i];
        if (!parts.Usable(g))
            continue;
        // A graphic that throws is logged and not counted, and the object's other graphics and
        // children still draw.
        try {
            g->Draw(context);
            ++m_Drawn;
        } catch (const std::exception& e) {
            Logger::Error("Drawing " + object.Name() + " failed: " + e.what());
        }
    }
    for (SceneObject* child : object.Children())
        DrawTree(*child, state, context);
}

Graphic* UiSystem::Raycast(Vec2 screen) const
{
    const auto& live = Canvas::RootCanvases();
    for (auto it = m_Order.rbegin(); it != m_Order.rend(); ++it) {
        Canvas* canvas = *it;
        // The order is made at the last layout: a canvas destroyed since (its scene unloaded) is no longer listed.
        if (std::find(live.begin(), live.end(), canvas) == live.end())
            continue;
        const Rect p = canvas->PixelRect();
        if (!canvas->IsActiveAndEnabled() || screen.x < p.x || screen.y < p.y || screen.x > p.x + p.width || screen.y > p.y + p.height)
            continue;
        // The point is converted for each canvas, because the tree is tested in that canvas's own
        // units.
        if (Graphic* hit = RaycastTree(canvas->Owner(), {}, canvas->ScreenToCanvas(screen)))
            return hit;
    }
    return nullptr;
}

Graphic* UiSystem::RaycastTree(SceneObject& object, GroupState state, Vec2 point)
{
    if (!object.ActiveSelf() || object.IsDestroyed())
        return nullptr;
    state = CanvasGroup::Apply(state, object);
    // The reverse of the drawing order: last child first, and the object's own graphics only after
    // all its children.
    const auto& children = object.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = RaycastTree(**it, state, point))
            return hit;
    // Tested after the children, which have worked out their own state, so this ends only the
    // search of the object's own graphics.
    if (!state.blocksRaycasts)
        return nullptr;
    const UiParts& parts = UiParts::Of(object);
    for (int i = parts.graphicCount - 1; i >= 0; --i) {
        Graphic* g = parts.graphics[i];
        if (!parts.Usable(g) || !g->RaycastTarget)
            continue;
        // A graphic not laid out yet (a copy made this frame) has no area and takes no pointer, not even one
        // resting on the screen's corner.
        const Rect placed = g->GetRect();
        if (placed.width <= 0.0f || placed.height <= 0.0f)
            continue;
        // The placed rectangle decides whether the graphic has an area, but the hit is tested
        // against RaycastRect, edges included.
        const Rect r = g->RaycastRect();
        if (point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height)
            return g;
    }
    return nullptr;
}

} // namespace engine::ui
