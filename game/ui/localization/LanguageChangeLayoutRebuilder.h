#pragma once
// Rebuilds its rectangle's layout at once when the language changes. The change is announced before the
// labels are translated again, so this rebuild still sees the old texts; the frame's own layout pass then
// places the new ones.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"

namespace engine::ui {
class RectTransform;
}

namespace durnhold {

class LanguageChangeLayoutRebuilder final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LanguageChangeLayoutRebuilder)

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLanguageChanged(const std::string& language);

    engine::Ref<engine::ui::RectTransform> Transform;
    engine::ScopedConnection m_Language;
};

} // namespace durnhold
