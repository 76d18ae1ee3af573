#pragma once
// What a letter zone needs of the letter it opens: the note's term to show. The letter closes itself.
#include <string>

namespace durnhold {

class ILetterView {
public:
    virtual ~ILetterView() = default;
    virtual void Init(const std::string& noteLocalizationKey) = 0;
};

} // namespace durnhold
