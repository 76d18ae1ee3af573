#pragma once
// The options window's handheld-layout row: its toggle shows the flag while the row is enabled and switches it
// on the chosen profile, which enlarges or shrinks the scaled texts. Without a chosen profile it does nothing.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace durnhold {

class ProfileEntityContainer;

class OptionSteamDeck final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OptionSteamDeck)

    void Inject(ProfileEntityContainer* container) { Container = container; }

    std::string Toggle; // path from this object

    template <class V>
    void Describe(V& v)
    {
        v("Toggle", Toggle);
    }

    void OnToggleValueChange(bool isOn);

    ProfileEntityContainer* Container = nullptr;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::ScopedConnection m_Changed;
};

} // namespace durnhold
