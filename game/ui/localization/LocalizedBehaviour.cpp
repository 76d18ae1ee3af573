/*
 * Writes a term's translation into a label and remembers the language it was written in. Enabling
 * registers the component with Localization and localizes it at once; later language changes
 * arrive from there through UpdateRuntime.
 */
#include "game/ui/localization/LocalizedBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/ui/localization/Localization.h"

namespace durnhold {

void LocalizedBehaviour::OnEnabled()
{
    Localization::Register(this);
    OnLocalize(false);
}

void LocalizedBehaviour::OnDisabled() { Localization::Unregister(this); }
// After OnDisabled this finds nothing to remove, which Unregister accepts.
void LocalizedBehaviour::OnDestroyed() { Localization::Unregister(this); }

engine::ui::Label* LocalizedBehaviour::LocalizeTarget()
{
    if (!CachedLocalizeTarget)
        CachedLocalizeTarget = Owner().GetComponent<engine::ui::Label>();
    return CachedLocalizeTarget.Get();
}

std::string LocalizedBehaviour::GetTranslation() const { return Id.empty() ? std::string(NoTranslation) : Localization::Generate(Id); }

void LocalizedBehaviour::Localize(engine::ui::Label* text, std::string_view translation)
{
    if (text)
        text->SetText(translation);
}

void LocalizedBehaviour::OnLocalize(bool force)
{
    if (!force) {
        const std::string& language = Localization::Language();
        // Only the language is compared: a label enabled again in the same language keeps its
        // text, and a changed Id needs force to show.
        if (language.empty() || language == LastLocalizedLanguage)
            return;
    }
    LastLocalizedLanguage = Localization::Language();
    MainTranslation = GetTranslation();
    Localize(LocalizeTarget(), MainTranslation);
    OnWritten();
}

} // namespace durnhold
