#pragma once
// The base of the localized label components: a term (Id) whose translation in the current language is
// written into the label on the same object when the component is enabled (unless it already shows that
// language) and whenever the language changes while it is active.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class LocalizedBehaviour : public engine::Component {
public:
    static constexpr const char* NoTranslation = "# No Translation #";

    std::string Id;                    // the term
    std::string Translation;           // authoring preview, not read while the game runs
    std::string LastLocalizedLanguage; // the language of the last write; empty before the first
    std::string MainTranslation;       // the text last written

    virtual void UpdateRuntime() { OnLocalize(false); }

    // Translates and writes; without force it stops when the language is empty or already shown.
    void OnLocalize(bool force);
    // "# No Translation #" for an empty Id, else the term's translation.
    std::string GetTranslation() const;
    const std::string& FinalTerm() const { return Id; }
    // The label on the same object, found on first use.
    engine::ui::Label* LocalizeTarget();
    static void Localize(engine::ui::Label* text, std::string_view translation);

protected:
    // After each write.
    virtual void OnWritten() {}

    template <class V>
    void DescribeLocalized(V& v)
    {
        v("Id", Id);
        v("Translation", Translation);
    }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::ui::Label> CachedLocalizeTarget;
};

} // namespace durnhold
