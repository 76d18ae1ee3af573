/*
 * Drives a language label and two arrow buttons from Localization; this object keeps no current
 * language of its own. An arrow click looks that language up in the list taken at enabling, sets
 * its neighbour through Choose and raises onValueChanged. The label follows the Localization
 * change event, so a language set elsewhere shows here too.
 */
#include "game/screens/settings/OptionsLanguageSwitcher.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/log/Log.h"
#include "game/screens/ScreenRefs.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void OptionsLanguageSwitcher::OnEnabled()
{
    // The event covers later changes only, so the label is set once directly.
    UpdateLanguageView(Localization::Language());
    m_Changed = Localization::OnLanguageChanged.AddScoped([this](const std::string& language) { UpdateLanguageView(language); });
    languages = Localization::Languages();
    if (auto* left = ResolveComponent<engine::ui::Button>(Owner(), LeftButton))
        m_Left = left->OnClick.AddScoped([this] { SwitchToPrev(); });
    if (auto* right = ResolveComponent<engine::ui::Button>(Owner(), RightButton))
        m_Right = right->OnClick.AddScoped([this] { SwitchToNext(); });
}

void OptionsLanguageSwitcher::OnDisabled()
{
    m_Changed.Disconnect();
    m_Left.Disconnect();
    m_Right.Disconnect();
}

void OptionsLanguageSwitcher::UpdateLanguageView(const std::string& language)
{
    auto* text = ResolveComponent<LocalizedCanvasText>(Owner(), Text);
    std::string term;
    if (language.empty()) {
        Log::e("INCORRECT LANGUAGE");
        term = std::string(TermPrefix) + "English";
    } else {
        term = TermPrefix + language;
    }
    if (text)
        text->SetId(term);
}

int OptionsLanguageSwitcher::IndexOfCurrent() const
{
    const auto it = std::find(languages.begin(), languages.end(), Localization::Language());
    return it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
}

void OptionsLanguageSwitcher::Choose(const std::string& language)
{
    Localization::SetLanguage(language);
    // Read back from Localization, so listeners get the language in force rather than the one
    // requested.
    onValueChanged.Raise(Localization::Language());
}

void OptionsLanguageSwitcher::SwitchToNext()
{
    if (languages.empty())
        return;
    // A language missing from the list gives -1, so the step lands on entry 0.
    const int next = IndexOfCurrent() + 1;
    Choose(languages[next == static_cast<int>(languages.size()) ? 0 : static_cast<size_t>(next)]);
}

void OptionsLanguageSwitcher::SwitchToPrev()
{
    if (languages.empty())
        return;
    // With three languages, index 0 or -1 becomes 3 and entry 2 is chosen.
    int i = IndexOfCurrent();
    if (i <= 0)
        i = static_cast<int>(languages.size());
    Choose(languages[static_cast<size_t>(i - 1)]);
}

} // namespace durnhold
