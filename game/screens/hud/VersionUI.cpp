/*
 * Writes the version text into a label on every enable, with a fixed fallback text when there are
 * no settings to read.
 */
#include "game/screens/hud/VersionUI.h"

#include "engine/ui/Label.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/settings/VersionSettings.h"

namespace durnhold {

void VersionUI::OnEnabled()
{
    engine::ui::Label* label = Version.Get(Owner(), true);
    if (!label)
        return;
    const VersionSettings* settings = ShortAccess::Version();
    label->SetText(settings ? settings->FullVersion() : std::string("Unknown Version"));
}

} // namespace durnhold
