/*
 * OnStarted collects the responsive components once; OnUpdate feeds the screen size to Follow,
 * which compares the aspect with the stored state and calls the switches only on a change.
 * Components added to the object after its start are not in the list.
 */
#include "game/screens/mobile/ResponsiveElement.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "game/screens/mobile/IResponsive.h"

namespace durnhold {

void ResponsiveElement::OnStarted()
{
    _responsiveList.clear();
    for (const auto& component : Owner().Components())
        if (dynamic_cast<IResponsive*>(component.get()))
            _responsiveList.emplace_back(component.get());
}

void ResponsiveElement::OnUpdate() { Follow(engine::Screen::Width(), engine::Screen::Height()); }

void ResponsiveElement::Follow(int width, int height)
{
    if (height <= 0)
        return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The flag makes a crossing fire once: 1920 by 1440 gives 1.33 and switches to narrow, and
    // later frames at that size match neither branch.
    if (_isNarrowResolution && aspect >= WideAspect) {
        _isNarrowResolution = false;
        for (const auto& c : _responsiveList)
            if (auto* r = dynamic_cast<IResponsive*>(c.Get()))
                r->SwitchToResolutionEqualOrWiderThan16To9();
    } else if (!_isNarrowResolution && aspect < WideAspect) {
        _isNarrowResolution = true;
        for (const auto& c : _responsiveList)
            if (auto* r = dynamic_cast<IResponsive*>(c.Get()))
                r->SwitchToResolutionNarrowerThan16To9();
    }
}

} // namespace durnhold
