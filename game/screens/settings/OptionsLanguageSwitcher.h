#pragma once
// The options window's language row: arrows step through the game's languages (wrapping round), switching
// the whole game at once as a preview, and report the language so the window can stage it.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ScopedConnection.h"

namespace durnhold {

class OptionsLanguageSwitcher final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OptionsLanguageSwitcher)

    static constexpr const char* TermPrefix = "UI/Language_";

    std::string LeftButton; // paths from this object
    std::string RightButton;
    std::string Text;       // a LocalizedCanvasText

    template <class V>
    void Describe(V& v)
    {
        v("LeftButton", LeftButton);
        v("RightButton", RightButton);
        v("Text", Text);
    }

    engine::Event<const std::string&> onValueChanged;
    std::vector<std::string> languages;

    void UpdateLanguageView(const std::string& language);
    void SwitchToNext();
    void SwitchToPrev();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int IndexOfCurrent() const;
    void Choose(const std::string& language);

    engine::ScopedConnection m_Left, m_Right, m_Changed;
};

} // namespace durnhold
