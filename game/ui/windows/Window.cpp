/*
 * Shows and hides one window by switching its object on and off, around an optional animation
 * component. OnOpen activates the object before the animation starts, while OnClose waits for the
 * animation to end and then goes through Close, which clears the opened flag and calls back.
 */
#include "game/ui/windows/Window.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ui/windows/IWindowAnimation.h"

namespace durnhold {
namespace {
engine::Component* FindAnimation(const engine::SceneObject& object)
{
    for (const auto& c : object.Components())
        if (dynamic_cast<IWindowAnimation*>(c.get()) && !c->IsDestroyed())
            return c.get();
    return nullptr;
}
} // namespace

void Window::OnCreated()
{
    m_Animation = FindAnimation(Owner());
    m_Canvas = Owner().GetComponent<engine::ui::Canvas>();
}

void Window::SetID(const std::string& id)
{
    m_Id = id;
    Owner().SetName(id + " window");
}

IWindowAnimation* Window::Animation()
{
    // Looked up again whenever the reference is empty, so a call before OnCreated also finds the
    // component.
    if (!m_Animation)
        m_Animation = FindAnimation(Owner());
    return dynamic_cast<IWindowAnimation*>(m_Animation.Get());
}

engine::ui::Canvas* Window::Canvas() const { return m_Canvas.Get(); }

void Window::OnOpen()
{
    if (m_IsOpened)
        return;
    if (SetCameraOnOpen)
        if (engine::ui::Canvas* canvas = m_Canvas.Get())
            canvas->SetWorldCamera(engine::Camera::Main());
    Owner().SetActive(true);
    if (IWindowAnimation* animation = Animation())
        animation->OnOpen();
    m_IsOpened = true;
}

void Window::OnClose(std::function<void()> onCloseCallback)
{
    IWindowAnimation* animation = Animation();
    if (!animation) {
        Close(std::move(onCloseCallback));
        return;
    }
    // Holding a Ref rather than this means an animation that ends after the window was destroyed
    // does nothing.
    engine::Ref<Window> self(this);
    animation->OnClose([self, callback = std::move(onCloseCallback)]() mutable {
        if (Window* window = self.Get())
            window->Close(std::move(callback));
    });
}

void Window::Close(std::function<void()> onCloseCallback)
{
    Owner().SetActive(false);
    // Cleared before the callback runs, so a callback that reopens this window gets past the test
    // in OnOpen.
    m_IsOpened = false;
    if (onCloseCallback)
        onCloseCallback();
}

} // namespace durnhold
