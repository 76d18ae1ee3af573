/*
 * Turns window requests into calls on the scene's WindowsPool. The static functions only raise
 * static events; OnCreated connects these to the private handlers, which look the id up among
 * Windows where an asset is needed and leave the work to the pool. The pool comes from Inject, or
 * from OnCreated when there is none yet, and OnStarted opens the start windows, at once or after a
 * wait.
 */
#include "game/ui/windows/WindowsAggregator.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/porting/activity/HandleStartRunActivity.h"
#include "game/porting/mobile/ChangeLayoutOfSkillsForMobile.h"
#include "game/porting/mobile/TouchControls.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsPool.h"

namespace durnhold {

// Defined here because the header only forward-declares WindowsPool, and the unique_ptr needs the
// complete type to delete it.
WindowsAggregator::WindowsAggregator() = default;
WindowsAggregator::~WindowsAggregator() = default;

void WindowsAggregator::Inject(engine::di::Container& container)
{
    m_Container = &container;
    MakePool();
}

void WindowsAggregator::MakePool()
{
    engine::SceneObject* content = Content.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Content);
    if (!content)
        Log::e("WindowsAggregator \"" + Owner().Name() + "\": no content object at \"" + Content + "\"; no window can open");
    m_Pool = std::make_unique<WindowsPool>(content, *this);
    if (m_Container)
        m_Pool->Inject(*m_Container);
}

void WindowsAggregator::OnCreated()
{
    if (!m_Pool)
        MakePool(); // a scene without a container: plain copies of the templates
    if (!s_Instance)
        s_Instance = this;
    else
        Log::e("WindowsAggregator dublicate instance");
    m_Requests[0] = OnOpenWindow.AddScoped([this](const std::string& id, bool closePrev) { Open(id, closePrev); });
    m_Requests[1] = OnCloseWindowInternal.AddScoped([this](const std::string& id) { Close(id); });
    m_Requests[2] = OnDisablePrevWindows.AddScoped([this] { ClearHistory(); });
    m_Requests[3] = OnOpenPreviousWindow.AddScoped([this] { OpenPrevious(); });
    m_Requests[4] = OpenOrCloseWindow.AddScoped([this](const std::string& id, bool closePrev) { OpenOrClose(id, closePrev); });
}

void WindowsAggregator::OnDestroyed()
{
    // Requests are cut off before the pool is disposed of, so none arrives at an emptied pool.
    for (engine::ScopedConnection& request : m_Requests)
        request.Disconnect();
    if (m_Pool)
        m_Pool->Dispose();
}

void WindowsAggregator::OnStarted()
{
    // Only a scene whose StartWindow is the logo waits, and only when the activity was called and
    // has not failed; otherwise the start windows open at once.
    if (StartWindow && StartWindow->ID() == LogoWindow) {
        const HandleStartRunActivity& activity = HandleStartRunActivity::Instance();
        if (activity.ActivityWasCalled() && !activity.ActivityFailed()) {
            engine::async::Scheduler::Main().Start(*this, WaitForActivity());
            return;
        }
    }
    OpenStartWindows();
}

engine::async::Routine WindowsAggregator::WaitForActivity()
{
    // Tested once a frame; the wait ends when ActivityWasCalled() turns false or the activity
    // fails, and the start windows open in both cases.
    for (;;) {
        const HandleStartRunActivity& activity = HandleStartRunActivity::Instance();
        if (!activity.ActivityWasCalled() || activity.ActivityFailed())
            break;
        co_await engine::async::NextFrame{};
    }
    OpenStartWindows();
}

void WindowsAggregator::OpenStartWindows()
{
    if (!m_Pool)
        return;
    // Opened without closing the previous one, so they stack up: StartWindows A and B with
    // StartWindow C give the history A, B, C, with the focus on C.
    for (const WindowAsset* asset : StartWindows)
        if (asset)
            m_Pool->SetWindow(*asset, false);
    if (StartWindow)
        m_Pool->SetWindow(*StartWindow, false);
    else
        Log::e("WindowsAggregator \"" + Owner().Name() + "\": no StartWindow is set; the scene opens no window");
}

const WindowAsset* WindowsAggregator::Find(const std::string& windowId) const
{
    for (const WindowAsset* asset : Windows)
        if (asset && asset->ID() == windowId)
            return asset;
    return nullptr;
}

void WindowsAggregator::Open(const std::string& windowId, bool isClosePrev)
{
    const WindowAsset* asset = Find(windowId);
    if (!asset) {
        std::string ids;
        for (const WindowAsset* w : Windows)
            ids += (ids.empty() ? "" : ", ") + (w ? w->ID() : std::string());
        Log::e("Asset window with id " + windowId + " not contains in aggregator composite!\n Composite: " + ids);
        return;
    }
    // Switched off before the pool is asked, so this also happens when the window is already on
    // top and SetWindow returns at once.
    if (windowId == TalentsWindow) {
        TouchControls::Active = false;
        ChangeLayoutOfSkillsForMobile::Active = false;
    }
    if (m_Pool)
        m_Pool->SetWindow(*asset, isClosePrev);
}

void WindowsAggregator::Close(const std::string& windowId)
{
    if (!m_Pool)
        return;
    // The id is captured by value because the callback may run frames later, after the hide
    // animation. When the pool ignores the close, OnCloseWindow is not raised.
    m_Pool->CloseWindow(windowId, [windowId] { OnCloseWindow.Raise(windowId); });
}

void WindowsAggregator::OpenOrClose(const std::string& windowId, bool isClosePrev)
{
    // Only the top window counts as open here. With the history A, B a request for A, without
    // closing the previous one, opens it again on top and gives A, B, A.
    if (m_Pool && m_Pool->CurrentWindow() == windowId)
        Close(windowId);
    else
        Open(windowId, isClosePrev);
}

void WindowsAggregator::ClearHistory()
{
    if (m_Pool)
        m_Pool->ClearHistory();
}

void WindowsAggregator::OpenPrevious()
{
    if (m_Pool)
        m_Pool->OpenPrevWindow();
}

void WindowsAggregator::SetWindow(const std::string& windowId, bool isClosePrev) { OnOpenWindow.Raise(windowId, isClosePrev); }
void WindowsAggregator::SetOrCloseWindow(const std::string& windowId, bool isClosePrev) { OpenOrCloseWindow.Raise(windowId, isClosePrev); }
void WindowsAggregator::CloseWindow(const std::string& windowId) { OnCloseWindowInternal.Raise(windowId); }
void WindowsAggregator::DisableAllPrevWindows() { OnDisablePrevWindows.Raise(); }
void WindowsAggregator::OpenPreviousWindow() { OnOpenPreviousWindow.Raise(); }

bool WindowsAggregator::IsWindowOpened(const WindowAsset& asset)
{
    const WindowsAggregator* instance = Instance();
    return instance && instance->m_Pool && instance->m_Pool->IsOpened(asset);
}

Window* WindowsAggregator::GetWindow(const WindowAsset& asset)
{
    const WindowsAggregator* instance = Instance();
    return instance && instance->m_Pool ? instance->m_Pool->GetWindow(asset) : nullptr;
}

} // namespace durnhold
