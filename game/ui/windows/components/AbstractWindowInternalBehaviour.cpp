/*
 * Finds the window on first use and keeps it in m_Window. A search that finds nothing stores
 * nothing, so the next call searches again.
 */
#include "game/ui/windows/components/AbstractWindowInternalBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/windows/Window.h"

namespace durnhold {

Window* AbstractWindowInternalBehaviour::GetWindow()
{
    if (!m_Window) {
        if (!window.empty()) {
            if (engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), window))
                m_Window = o->GetComponent<Window>();
        } else {
            // The walk starts at the control's own object, so a Window there wins over one on a
            // parent.
            for (engine::SceneObject* o = &Owner(); o && !m_Window; o = o->Parent())
                m_Window = o->GetComponent<Window>();
        }
    }
    return m_Window.Get();
}

bool AbstractWindowInternalBehaviour::HasFocus()
{
    const Window* w = GetWindow();
    return w && w->IsFocus;
}

} // namespace durnhold
