#pragma once
// A button of the difficulty window: a click sets the chosen profile's difficulty to this button's. Without a
// chosen profile a click does nothing.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/profile/Difficulty.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace engine::ui {
class Button;
}

namespace durnhold {


class DifficultySetButton final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DifficultySetButton)

    void Inject(ProfileEntityContainer* container) { Container = container; }

    durnhold::Difficulty Difficulty = durnhold::Difficulty::Normal; // the value a click sets

    template <class V>
    void Describe(V& v)
    {
        v("Difficulty", Difficulty);
    }

    void OnClick();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ProfileEntityContainer* Container = nullptr;
    engine::Ref<engine::ui::Button> ChangeButton;
    engine::ScopedConnection m_Click;
};

} // namespace durnhold
