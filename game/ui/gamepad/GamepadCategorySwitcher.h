#pragma once
// Turns the tab actions into clicks of a pair of buttons (next and previous category) for the nearest group on
// its own object or above it, while that group swaps categories on tabs. Listed in the group while enabled; a
// switcher without a group writes one error line naming its object and stays inert.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
}

namespace durnhold {

class GamepadSelectableGroup;

class GamepadCategorySwitcher final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GamepadCategorySwitcher)

    std::string nextButton;     // paths to the buttons' objects
    std::string previousButton;

    std::vector<GamepadCategorySwitcher*>* RecieverList();
    void IsActive(bool isActive);
    void Next();
    void Previous();

    template <class V>
    void Describe(V& v)
    {
        v("nextButton", nextButton);
        v("previousButton", previousButton);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Click(const std::string& path);

    engine::Ref<GamepadSelectableGroup> gamepadSelectableGroup;
    bool m_Reported = false;
};

} // namespace durnhold
