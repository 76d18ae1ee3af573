/*
 * Rebuilds the layout of the owner's rectangle on each language change announced while the
 * component is enabled. OnCreated looks the rectangle up once, and without one the handler does
 * nothing.
 */
#include "game/ui/localization/LanguageChangeLayoutRebuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/localization/Localization.h"

namespace durnhold {

void LanguageChangeLayoutRebuilder::OnCreated() { Transform = Owner().GetComponent<engine::ui::RectTransform>(); }

void LanguageChangeLayoutRebuilder::OnEnabled()
{
    // The callback captures this, so the connection is held in m_Language and dropped when the
    // component is disabled.
    m_Language = Localization::OnLanguageChanged.AddScoped([this](const std::string& language) { OnLanguageChanged(language); });
}

void LanguageChangeLayoutRebuilder::OnDisabled() { m_Language.Disconnect(); }

void LanguageChangeLayoutRebuilder::OnLanguageChanged(const std::string&)
{
    if (engine::ui::RectTransform* rect = Transform.Get())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace durnhold
