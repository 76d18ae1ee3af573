#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle. The normalised positions say where
// the view stands: vertically 1 shows the content's top and 0 its bottom, horizontally 0 its left and 1 its
// right; content no larger than the viewport stands at 0 on that axis. Content and viewport are the objects
// their paths name (the viewport's empty path: this object); their sizes are those of the last layout, so the
// content is expected to hang from the viewport's top-left (anchors and pivot at (0, 1)). The mouse wheel
// is not wired; code and pads move it, scaled by the scroll sensitivity.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(ScrollRect)

    std::string ContentPath = "Viewport/Content";
    std::string ViewportPath = "Viewport";
    bool Horizontal = false;
    bool Vertical = true;
    float ScrollSensitivity = 1.0f;

    RectTransform* Content() const;
    RectTransform* Viewport() const;

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 value);

    // Raised with the normalised position whenever a setter moves the content.
    Event<Vec2> OnValueChanged;

    template <class V>
    void Describe(V& v)
    {
        v("Content", ContentPath);
        v("Viewport", ViewportPath);
        v("Horizontal", Horizontal);
        v("Vertical", Vertical);
        v("ScrollSensitivity", ScrollSensitivity);
    }

private:
    // How far the content can move on each axis, in canvas units (0 when it fits).
    Vec2 Range() const;
};

} // namespace engine::ui
