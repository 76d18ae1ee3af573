#pragma once
// A localization term stored in designer data ("UI/Branch/Drill"). Until the text service comes, the term is
// all it holds; the translation is looked up through that service by whoever shows it.
#include <string>

namespace durnhold {

class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string term) : m_Term(std::move(term)) {}

    const std::string& Term() const { return m_Term; }

    template <class V>
    void Describe(V& v)
    {
        v("Term", m_Term);
    }

private:
    std::string m_Term;
};

} // namespace durnhold
