#pragma once
// The fonts of the user interface and the languages each one serves: one asset, bound by the project
// container and read by the text service, which starts the fallback font list from its fonts and puts the
// fonts of the current language first.
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Font.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class FontSettings : public BalanceObject {
public:
    DURN_ASSET(FontSettings)

    struct LanguageAsset {
        const engine::ui::Font* Asset = nullptr;
        std::vector<std::string> Languages;

        // Exact, case-sensitive.
        bool HasLanguage(const std::string& name) const;

        template <class V>
        void Describe(V& v)
        {
            v("Asset", Asset);
            v("Languages", Languages);
        }
    };

    std::vector<LanguageAsset> Fonts; // in authoring order

    // Moves the font of every entry that serves the language to the front of the fallback list, in order, so
    // the last such entry ends up first; fonts that are not in the list are left alone.
    void ChangeFallbackOrder(const std::string& language) const;
    void ChangeFallbackOrder(const engine::ui::Font* font) const;
    // The entries' fonts, each once, in order.
    std::vector<const engine::ui::Font*> AllFonts() const;

    template <class V>
    void Describe(V& v)
    {
        v("Fonts", Fonts);
    }
};

} // namespace durnhold
