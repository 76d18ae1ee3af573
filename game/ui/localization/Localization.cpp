/*
 * Keeps the current language and the font settings in front of LocalizationTable and pushes
 * changes to the registered labels. SetLanguage works in a fixed order: table, cached language,
 * fonts, event, labels. Language adopts the table's choice on first use, and GetTranslation
 * triggers that before it translates.
 */
#include "game/ui/localization/Localization.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/FontFallbacks.h"
#include "game/core/log/Log.h"
#include "game/ui/localization/LocalizationTable.h"
#include "game/ui/localization/LocalizedBehaviour.h"
#include "game/ui/settings/FontSettings.h"

namespace durnhold {

FontSettings* Localization::Settings()
{
    auto* assets = engine::assets::AssetRegistry::Main();
    // Without a registry nothing is cached, so a later call tries again.
    if (!SettingsCached && assets) {
        Log::i("FontSettings start loading");
        SettingsCached = assets->Load<FontSettings>(FontSettingsAsset);
        if (FontSettings* settings = SettingsCached.Get())
            engine::ui::FontFallbacks::Set(settings->AllFonts());
    }
    return SettingsCached.Get();
}

const std::string& Localization::Language()
{
    if (InternalLanguage.empty()) {
        InternalLanguage = LocalizationTable::Main().CurrentLanguage();
        if (FontSettings* settings = Settings())
            settings->ChangeFallbackOrder(InternalLanguage);
    }
    return InternalLanguage;
}

void Localization::SetLanguage(const std::string& language)
{
    if (!LocalizationTable::Main().SetCurrentLanguage(language))
        return;
    // Set before the event and the label updates, because both may read Language(): a label
    // compares it with the language it last wrote and would skip its update if the old one were
    // still here.
    InternalLanguage = language;
    if (FontSettings* settings = Settings())
        settings->ChangeFallbackOrder(language);
    OnLanguageChanged.Raise(language);
    UpdateRuntime();
}

std::vector<std::string> Localization::Languages()
{
    std::vector<std::string> languages = LocalizationTable::Main().Languages();
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::string Localization::GetTranslation(std::string_view term)
{
    Language(); // the first translation adopts the language like the first read does
    return LocalizationTable::Main().Translate(term);
}

void Localization::UpdateRuntime()
{
    // A copy: a label's update may enable or disable others.
    const std::vector<LocalizedBehaviour*> labels = s_Labels;
    // The live list is searched before the pointer is used, since an earlier label's update may
    // have unregistered or destroyed this one. Labels registered meanwhile are not in the copy;
    // they localize themselves when enabled.
    for (LocalizedBehaviour* label : labels)
        if (std::find(s_Labels.begin(), s_Labels.end(), label) != s_Labels.end() && label->IsActiveAndEnabled())
            label->UpdateRuntime();
}

void Localization::Register(LocalizedBehaviour* label)
{
    if (std::find(s_Labels.begin(), s_Labels.end(), label) == s_Labels.end())
        s_Labels.push_back(label);
}

void Localization::Unregister(LocalizedBehaviour* label)
{
    s_Labels.erase(std::remove(s_Labels.begin(), s_Labels.end(), label), s_Labels.end());
}

void Localization::Reset()
{
    // Registered labels and event listeners stay; the next Language() call adopts the language
    // afresh.
    InternalLanguage.clear();
    SettingsCached.Reset();
    LocalizationTable::ResetMain();
}

} // namespace durnhold
