#pragma once
// The options window's difficulty row: the arrows change the chosen profile's difficulty at once, round the
// three of them, and the label shows its name. Without a chosen profile the row does nothing.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/core/profile/Difficulty.h"
#include "game/screens/settings/OptionsSwitchBase.h"

namespace durnhold {

class ProfileEntityContainer;

class OptionsDifficultySwitcher final : public OptionsSwitchBase, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OptionsDifficultySwitcher)

    struct DifficultyLoc {
        durnhold::Difficulty Difficulty = durnhold::Difficulty::Normal;
        std::string Term;

        template <class V>
        void Describe(V& v)
        {
            v("Difficulty", Difficulty);
            v("Term", Term);
        }
    };

    void Inject(ProfileEntityContainer* container) { Container = container; }

    std::string LocKey; // path from this object to a LocalizedCanvasText
    std::vector<DifficultyLoc> DifficultiesLocs;

    template <class V>
    void Describe(V& v)
    {
        DescribeSwitch(v);
        v("LocKey", LocKey);
        v("DifficultiesLocs", DifficultiesLocs);
    }

    // 0 at max, max - 1 below 0, else current.
    static int SwitchClamp(int current, int max);
    void OnNextSwitch() override;
    void OnPrevSwitch() override;
    void Show();

    ProfileEntityContainer* Container = nullptr;

protected:
    void OnEnabled() override;

private:
    void Step(int by);
};

} // namespace durnhold
