#pragma once
// A localization term kept in designer data and components ("UI/Branch/Drill"), with the text used when the
// term is empty. Its translation is the current language's text of the term.
#include <string>

namespace durnhold {

class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string term) : m_Term(std::move(term)) {}

    const std::string& Term() const { return m_Term; } // may be empty
    void SetTerm(std::string term) { m_Term = std::move(term); }
    std::string Translation;  // authoring preview, not read while the game runs
    std::string FallbackText; // the text when the term is empty

    bool IsValid() const { return !m_Term.empty(); }
    std::string GetTranslation() const;
    std::string ToString() const { return GetTranslation(); }
    explicit operator bool() const { return IsValid(); }

    template <class V>
    void Describe(V& v)
    {
        v("Term", m_Term);
        v("Translation", Translation);
        v("FallbackText", FallbackText);
    }

private:
    std::string m_Term;
};

// Tests that accept a missing value.
class LocalizedStringExtensions {
public:
    static bool IsValid(const LocalizedString* value) { return value && value->IsValid(); }
    // A term, or else a fallback text.
    static bool NotEmpty(const LocalizedString* value) { return value && (!value->Term().empty() || !value->FallbackText.empty()); }
};

} // namespace durnhold
