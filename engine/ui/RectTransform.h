#pragma once
// The rectangle of a user-interface object inside its parent's, Unity-style: the anchors are fractions of the
// parent's rectangle (two equal anchors pin a point, two different ones stretch), the pivot is the fraction of
// its own rectangle that sits at the anchored position, measured from the anchors' point, and the size delta
// is what it adds to the anchors' span. Units are canvas units, y up. The layout pass writes the result, and
// layout groups and fitters may drive it instead.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class LayoutRebuilder;

class RectTransform : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(RectTransform)

    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition;             // canvas units from the anchors' point to the pivot
    Vec2 SizeDelta{100.0f, 100.0f};    // canvas units added to the anchors' span

    // Its rectangle in canvas units from the canvas's bottom-left, as the last layout placed it.
    Rect GetRect() const { return m_Rect; }
    // The scale of its canvas at the last layout (screen pixels per canvas unit).
    float CanvasScale() const { return m_Scale; }
    // Whether the last layout placed it (an object outside any canvas is never placed).
    bool IsPlaced() const { return m_Placed; }
    // How many times a layout pass or rebuild has placed it: code waiting for the layout to size it reads
    // this, since a layout may leave the size as it was.
    unsigned long long PlacedCount() const { return m_PlacedCount; }
    bool Contains(Vec2 canvasPoint) const;
    // Its corners as the last layout placed it, in canvas units (the units its object's position is in):
    // bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 (&corners)[4]) const;

    // The rectangle its own fields give inside a parent rectangle.
    Rect RectIn(const Rect& parent) const;
    // Sets the fields so that it gives this rectangle inside the parent's last rectangle.
    void SetRect(const Rect& rect);

    template <class V>
    void Describe(V& v)
    {
        v("AnchorMin", AnchorMin);
        v("AnchorMax", AnchorMax);
        v("Pivot", Pivot);
        v("AnchoredPosition", AnchoredPosition);
        v("SizeDelta", SizeDelta);
    }

private:
    friend class LayoutRebuilder;

    Rect m_Rect;
    float m_Scale = 1.0f;
    bool m_Placed = false;
    unsigned long long m_PlacedCount = 0;
    unsigned long long m_DrivenPass = 0; // the layout pass in which a layout group placed it
    unsigned long long m_SizePass = 0;   // the pass of the sizes below
    Vec2 m_MinSize, m_PreferredSize;
    Vec2 m_PlacedAt{-1e30f, -1e30f}; // where the layout last put its object
};

} // namespace engine::ui
