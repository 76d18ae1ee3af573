/*
 * Caches the typed component pointers of each object in a table indexed by handle slot. Of returns
 * the object's entry and has Find refill it when the handle or the component version differs.
 * Enabled state is not cached, so callers test each pointer with Usable when they use it.
 */
#include "engine/ui/UiParts.h"

#include <deque>

#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// By the object's slot in the object table: dense, so an array serves; a deque, because growing it at the end
// moves no entry that a caller still holds.
std::deque<UiParts>& Table()
{
    static std::deque<UiParts> table;
    return table;
}

void Find(const SceneObject& object, UiParts& p)
{
    // Clearing the entry first drops pointers left by an earlier object or component list.
    p = UiParts{};
    p.object = object.Handle();
    p.version = object.ComponentsVersion();
    for (const auto& owned : object.Components()) {
        Component* c = owned.get();
        if (c->IsDestroyed())
            continue;
        // Single parts keep the first match in component order.
        if (!p.rect)
            if (auto* r = dynamic_cast<RectTransform*>(c)) {
                p.rect = r;
                continue;
            }
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            // Graphics keep component order, which drawing follows forwards and raycasting
            // backwards.
            if (p.graphicCount < UiParts::MaxGraphics)
                p.graphics[p.graphicCount++] = g;
            continue;
        }
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
            if (p.groupCount < UiParts::MaxGroups)
                p.groups[p.groupCount++] = g;
            continue;
        }
        if (!p.canvas)
            if (auto* x = dynamic_cast<Canvas*>(c)) {
                p.canvas = x;
                continue;
            }
        if (!p.layout)
            if (auto* x = dynamic_cast<LayoutGroup*>(c)) {
                p.layout = x;
                continue;
            }
        if (!p.sizeFitter)
            if (auto* x = dynamic_cast<ContentSizeFitter*>(c)) {
                p.sizeFitter = x;
                continue;
            }
        if (!p.aspectFitter)
            if (auto* x = dynamic_cast<AspectRatioFitter*>(c))
                p.aspectFitter = x;
    }
}
} // namespace

const UiParts& UiParts::Of(const SceneObject& object)
{
    auto& table = Table();
    const ObjectHandle h = object.Handle();
    // A slot of 9 in a table of 4 grows it to 10 entries; the new ones are filled when their own
    // objects are looked up.
    if (h.slot >= table.size())
        table.resize(h.slot + 1);
    UiParts& p = table[h.slot];
    // Both tests are needed: the handle tells a new object in a reused slot, the version a changed
    // list on the same object.
    if (!(p.object == h) || p.version != object.ComponentsVersion())
        Find(object, p);
    return p;
}

bool UiParts::Usable(const Component* c) const { return c && c->Enabled() && !c->IsDestroyed(); }

} // namespace engine::ui
