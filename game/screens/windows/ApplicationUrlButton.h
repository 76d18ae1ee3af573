#pragma once
// A link button: with its window focused, a click opens its https address in the system browser; any other
// address is refused with an error line naming the button.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/components/AbstractButtonView.h"

namespace durnhold {

class ApplicationUrlButton final : public AbstractButtonView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ApplicationUrlButton)

    std::string url;

    // Opens an address for a link button; false, with an error line naming it, for a refused one.
    static bool OpenFor(const engine::Component& button, const std::string& address);

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
        v("url", url);
    }

protected:
    void OnButtonClickInternal() override { OpenFor(*this, url); }
};

} // namespace durnhold
