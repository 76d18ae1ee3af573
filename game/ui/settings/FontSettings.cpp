/*
 * Moves a language's fonts to the front of the fallbacks and lists the fonts in use.
 */
#include "game/ui/settings/FontSettings.h"

#include <algorithm>

#include "engine/ui/FontFallbacks.h"

namespace durnhold {

bool FontSettings::LanguageAsset::HasLanguage(const std::string& name) const
{
    return std::find(Languages.begin(), Languages.end(), name) != Languages.end();
}

void FontSettings::ChangeFallbackOrder(const std::string& language) const
{
    // Matches are applied in list order, so of entries A and B for one language, B is moved last.
    for (const LanguageAsset& entry : Fonts)
        if (entry.HasLanguage(language))
            ChangeFallbackOrder(entry.Asset);
}

void FontSettings::ChangeFallbackOrder(const engine::ui::Font* font) const
{
    if (font)
        engine::ui::FontFallbacks::MoveToFront(font);
}

std::vector<const engine::ui::Font*> FontSettings::AllFonts() const
{
    std::vector<const engine::ui::Font*> fonts;
    // Skips nulls and repeats, keeping first-seen order: A, null, B, A gives A, B.
    for (const LanguageAsset& entry : Fonts)
        if (entry.Asset && std::find(fonts.begin(), fonts.end(), entry.Asset) == fonts.end())
            fonts.push_back(entry.Asset);
    return fonts;
}

} // namespace durnhold
