/*
 * Steps the chosen profile's difficulty and keeps the label in line with it. Both arrows go
 * through Step, which writes the wrapped value to the profile and then calls Show; enabling the
 * row calls Show as well.
 */
#include "game/screens/settings/OptionsDifficultySwitcher.h"

#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/ScreenRefs.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

namespace {
constexpr int DifficultyCount = 3;
}

// Wraps a value that moved by one step: with max 3, going on from 2 gives 3 and becomes 0, going
// back from 0 gives -1 and becomes 2.
int OptionsDifficultySwitcher::SwitchClamp(int current, int max)
{
    if (current == max)
        return 0;
    if (current < 0)
        return max - 1;
    return current;
}

void OptionsDifficultySwitcher::OnEnabled()
{
    OptionsSwitchBase::OnEnabled();
    Show();
}

void OptionsDifficultySwitcher::Step(int by)
{
    ProfileEntity* profile = Container ? Container->ChooseEntity.get() : nullptr;
    if (!profile)
        return;
    profile->CurrentDifficulty = static_cast<Difficulty>(SwitchClamp(static_cast<int>(profile->CurrentDifficulty) + by, DifficultyCount));
    Show();
}

void OptionsDifficultySwitcher::OnNextSwitch() { Step(1); }

void OptionsDifficultySwitcher::OnPrevSwitch() { Step(-1); }

void OptionsDifficultySwitcher::Show()
{
    ProfileEntity* profile = Container ? Container->ChooseEntity.get() : nullptr;
    if (!profile)
        return;
    // The first entry for the difficulty wins; with no match the label keeps its text.
    for (const DifficultyLoc& loc : DifficultiesLocs) {
        if (loc.Difficulty != profile->CurrentDifficulty)
            continue;
        if (auto* text = ResolveComponent<LocalizedCanvasText>(Owner(), LocKey))
            text->SetId(loc.Term);
        return;
    }
}

} // namespace durnhold
