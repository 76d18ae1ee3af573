#pragma once
// The HUD's Dust balance: the chosen profile's Dust as a number, or inside the sentence of a format term, kept
// up to date with the balance and the language; a change of the shown text replays the counter's animation.
// Without a chosen profile it hides its text and removes itself.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/localization/LocalizedString.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace engine {
class Animator;
namespace ui {
class Label;
}
} // namespace engine

namespace durnhold {


class DustCounter final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DustCounter)

    static constexpr const char* FxTrigger = "OnStart";

    std::string Text;           // path to the label; empty: this object
    std::string Fx;             // path to the animator; empty: none
    LocalizedString Localization; // a format term with one placeholder ({0}) for the balance; empty: the number alone

    template <class V>
    void Describe(V& v)
    {
        v("Text", Text);
        v("Fx", Fx);
        v("Localization", Localization);
    }

    void Inject(ProfileEntityContainer* profiles) { m_Profiles = profiles; }

    void Refresh();
    // The text for a balance: the number, or the format's sentence with it.
    static std::string Format(const std::string& format, int balance);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::ui::Label* Label() const;
    engine::Animator* Animator() const;

    ProfileEntityContainer* m_Profiles = nullptr;
    engine::ScopedConnection m_Language;
    engine::ScopedConnection m_Dust;
};

} // namespace durnhold
