/*
 * Forwards a tap to the dialog's OnSkip, taking the dialog from the authored path first and from
 * the loaded scenes second.
 */
#include "game/screens/mobile/ContinueDialogOnMobile.h"

#include "engine/scene/SceneManager.h"
#include "game/wall/story/MetashopDialog.h"

namespace durnhold {

void ContinueDialogOnMobile::Continue()
{
    MetashopDialog* dialog = _metashopDialog.Get(Owner());
    if (!dialog && Scenes)
        if ((dialog = Scenes->FindFirstActive<MetashopDialog>()))
            _metashopDialog.Cached = dialog;
    if (dialog)
        dialog->OnSkip();
}

} // namespace durnhold
