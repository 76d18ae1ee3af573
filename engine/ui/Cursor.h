#pragma once
// Whether the system's pointer cursor is shown. Code that hides it (a pad in charge, an aim cursor of its own)
// sets it; controls that follow the pointer only while it is seen ask it. Shown at start.

namespace engine::ui {

class Cursor {
public:
    static bool Visible() { return s_Visible; }
    static void SetVisible(bool visible) { s_Visible = visible; }

private:
    static inline bool s_Visible = true;
};

} // namespace engine::ui
