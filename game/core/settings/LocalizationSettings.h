#pragma once
// The names of the localization table's eleven language columns, and what the text tools of the project
// read when they build the table and the font atlases: where the table lives and the font of the Chinese
// texts. Nothing reads it while the game runs but the language constants.
#include <string>

#include "engine/ui/Font.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class LocalizationSettings : public BalanceObject {
public:
    DURN_ASSET(LocalizationSettings)

    static constexpr const char* KeyTableBrazil = "Brazil";
    static constexpr const char* KeyTableChinese = "Chinese (Simplified)";
    static constexpr const char* KeyTableChineseTrad = "Chinese (Traditional)";
    static constexpr const char* KeyTableEnglish = "English";
    static constexpr const char* KeyTableFrench = "French";
    static constexpr const char* KeyTableGerman = "German";
    static constexpr const char* KeyTableJapanese = "Japanese";
    static constexpr const char* KeyTableKorean = "Korean";
    static constexpr const char* KeyTablePolish = "Polish";
    static constexpr const char* KeyTableRussian = "Russian";
    static constexpr const char* KeyTableSpanish = "Spanish";
    static constexpr const char* Languages[] = {KeyTableBrazil, KeyTableChinese, KeyTableChineseTrad, KeyTableEnglish,
                                                KeyTableFrench, KeyTableGerman,  KeyTableJapanese,    KeyTableKorean,
                                                KeyTablePolish, KeyTableRussian, KeyTableSpanish};

    std::string LanguageSource;                        // the table's file under content/
    const engine::ui::Font* ChineseFontAsset = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("LanguageSource", LanguageSource);
        v("ChineseFontAsset", ChineseFontAsset);
    }
};

} // namespace durnhold
