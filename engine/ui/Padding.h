#pragma once
// Four distances from the edges of a rectangle, in canvas units: a layout group's inner margin, a graphic's
// raycast padding.
namespace engine::ui {

struct Padding {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f; // canvas units

    template <class V>
    void Describe(V& v)
    {
        v("Left", Left);
        v("Right", Right);
        v("Top", Top);
        v("Bottom", Bottom);
    }
};

} // namespace engine::ui
