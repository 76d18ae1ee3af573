#pragma once
// The quit button: with its window focused, a click saves the profiles and ends the application.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/components/AbstractButtonView.h"

namespace durnhold {

class ProfileEntityContainer;

class QuitGameButton final : public AbstractButtonView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(QuitGameButton)

    void Inject(ProfileEntityContainer* profiles) { Profiles = profiles; }

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
    }

protected:
    void OnButtonClickInternal() override;

private:
    ProfileEntityContainer* Profiles = nullptr;
};

} // namespace durnhold
