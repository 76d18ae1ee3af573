#pragma once
// The game's text service: the current language, the languages the player may choose, the translation of a
// term, the fallback fonts of the current language first, and a re-translation of every localized label
// once the language changes. The table itself is LocalizationTable. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace durnhold {

class FontSettings;
class LocalizedBehaviour;

class Localization {
public:
    static constexpr const char* LanguageDefault = "English";
    static constexpr const char* FontSettingsAsset = "Resources/FontSettings";

    // The current language; the first read adopts the table's and puts its fonts first.
    static const std::string& Language();
    // Makes a language current: fonts, table, OnLanguageChanged, then every active label. A language the
    // table does not have is refused with an error and changes nothing.
    static void SetLanguage(const std::string& language);
    // The table's languages in ascending order, a new list each call.
    static std::vector<std::string> Languages();
    static std::string GetTranslation(std::string_view term);
    static std::string Generate(std::string_view term) { return GetTranslation(term); }
    // The font settings, loaded on first use; the fallback font list starts from their fonts.
    static FontSettings* Settings();
    // Re-translates every active localized label, in the order they were enabled.
    static void UpdateRuntime();
    static void Prewarm() { SetLanguage(LanguageDefault); }

    // Raised with the new language each time one is set, before the labels change.
    static inline engine::Event<const std::string&> OnLanguageChanged;

    // For the labels: the enabled ones, which a language change reaches.
    static void Register(LocalizedBehaviour* label);
    static void Unregister(LocalizedBehaviour* label);
    // Forgets the language, the settings and the table (tests, a registry that was replaced).
    static void Reset();

private:
    static inline std::string InternalLanguage;
    static inline engine::Ref<FontSettings> SettingsCached;
    static inline std::vector<LocalizedBehaviour*> s_Labels;
};

} // namespace durnhold
