#pragma once
// What one tutorial message box shows and where: its text, whether it sits next to the Spider (Position in
// world units from the machine) or at a point of the 1920 x 1080 reference screen (Position normalised, (0.5,
// 0.5) being the background's anchor), its width, and its optional confirm button.
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "game/ui/localization/LocalizedString.h"

namespace durnhold {

enum class ExpandDirection { Down = 0, Up = 1 };

struct TutorialMessageData {
    LocalizedString TextId;                                  // the message text
    bool OffsetSpider = false;                               // place next to the machine
    engine::Vec2 Position{0.5f, 0.5f};                       // see above
    float Width = 500.0f;                                    // reference px, the background's width
    bool ShowApplyButton = false;                            // show the confirm button
    LocalizedString ButtonTextId{"UI/ButtonGotIt"};          // the button's label
    ExpandDirection ExpandDirecion = ExpandDirection::Down;  // read, not used by the placement

    template <class V>
    void Describe(V& v)
    {
        v("TextId", TextId);
        v("OffsetSpider", OffsetSpider);
        v("Position", Position);
        v("Width", Width);
        v("ShowApplyButton", ShowApplyButton);
        v("ButtonTextId", ButtonTextId);
        v("ExpandDirecion", ExpandDirecion);
    }
};

} // namespace durnhold

template <>
struct engine::assets::EnumNames<durnhold::ExpandDirection> {
    static constexpr std::array<std::string_view, 2> Names{"Down", "Up"};
};
