#pragma once
// The root component of every window template: the window's id, whether it is shown and whether it has the
// focus (the top of the window history), its canvas and its show and hide animation (found on its object).
// Only the window manager opens and closes it.
#include <functional>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Canvas;
}

namespace durnhold {

class IWindowAnimation;

class Window final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Window)

    bool SetCameraOnOpen = false; // the canvas gets the main camera when the window opens

    const std::string& ID() const { return m_Id; }
    // Also names the window's object id + " window".
    void SetID(const std::string& id);
    bool IsFocus = false;  // set only by the window pool
    bool IsOpened() const { return m_IsOpened; }

    IWindowAnimation* Animation();
    engine::ui::Canvas* Canvas() const;

    // Shows it (activating its object) and starts the show animation; nothing when it is shown already.
    void OnOpen();
    // Hides it through its animation, then deactivates it and calls back; without an animation at once.
    void OnClose(std::function<void()> onCloseCallback);
    // Deactivates it at once and calls back.
    void Close(std::function<void()> onCloseCallback);

    template <class V>
    void Describe(V& v)
    {
        v("SetCameraOnOpen", SetCameraOnOpen);
    }

protected:
    void OnCreated() override;

private:
    std::string m_Id;
    bool m_IsOpened = false;
    engine::Ref<engine::Component> m_Animation;
    engine::Ref<engine::ui::Canvas> m_Canvas;
};

} // namespace durnhold
