/*
 * Passes clicks of the button on the same object to OnButtonClickInternal. The focus is tested at
 * each click, not when connecting, because it changes as windows open and close above this one.
 */
#include "game/ui/windows/components/AbstractButtonView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/log/Log.h"

namespace durnhold {

void AbstractButtonView::OnCreated()
{
    button = Owner().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get())
        m_Click = b->OnClick.AddScoped([this] { OnButtonClick(); });
    else
        Log::e("\"" + Owner().Name() + "\": a window button without a button on its object does nothing");
}

void AbstractButtonView::OnButtonClick()
{
    if (HasFocus())
        OnButtonClickInternal();
}

} // namespace durnhold
