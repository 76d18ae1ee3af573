/*
 * Init runs on each enable and ties OnGetKeyDown to the input's Start event. The input must be
 * injected before that, or nothing is subscribed until the next enable.
 */
#include "game/ui/windows/components/CloseWindowByClickStart.h"

#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void CloseWindowByClickStart::Init()
{
    if (NavigationInput)
        m_Start = NavigationInput->OnStart().AddScoped([this] { OnGetKeyDown(); });
}

void CloseWindowByClickStart::OnGetKeyDown()
{
    if (Window* w = GetWindow())
        WindowsAggregator::CloseWindow(w->ID());
}

} // namespace durnhold
