/*
 * Makes windows on demand, caches them by id and keeps the stack of ids that decides which one is
 * on top. SetWindow may hide the current top first and then goes to Open, which pushes the id;
 * CloseWindow and OpenPrevWindow remove an id and show the window below. Since a hide can last
 * several frames, the work that follows it runs in callbacks, or in the Clear routine, each of
 * which tests m_Alive before touching the pool again.
 */
#include "game/ui/windows/WindowsPool.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

WindowsPool::WindowsPool(engine::SceneObject* content, engine::Component& owner) : Content(content), m_Owner(owner) {}

WindowsPool::~WindowsPool() { Dispose(); }

Window* WindowsPool::GetWindow(const std::string& id) const
{
    auto it = WindowsPoolDic.find(id);
    return it == WindowsPoolDic.end() ? nullptr : it->second.Get();
}

Window* WindowsPool::GetWindow(const WindowAsset& asset) const { return GetWindow(asset.ID()); }

bool WindowsPool::IsOpened(const WindowAsset& asset) const
{
    // Being in the history is what counts, so a window hidden by a later one that was opened with
    // closePrev is still reported as opened.
    return std::find(WindowsHistory.begin(), WindowsHistory.end(), asset.ID()) != WindowsHistory.end();
}

void WindowsPool::Focus(const std::string& id, bool focus) const
{
    if (Window* w = GetWindow(id))
        w->IsFocus = focus;
}

void WindowsPool::SetWindow(const WindowAsset& asset, bool closePrev)
{
    if (!WindowsHistory.empty() && WindowsHistory.back() == asset.ID())
        return;
    // The hidden window keeps its place in the history, which is how it can come back: opening B
    // over A with closePrev deactivates A and gives A, B; closing B later leaves A on top and
    // shows it again.
    if (!WindowsHistory.empty() && closePrev && !WindowsHistory.back().empty()) {
        if (Window* top = GetWindow(WindowsHistory.back())) {
            std::weak_ptr<bool> alive = m_Alive;
            // Kept as a plain pointer, so the asset must stay loaded until the hide has ended.
            const WindowAsset* next = &asset;
            top->OnClose([this, alive, next] {
                if (alive.lock())
                    Open(*next);
            });
            return;
        }
    }
    if (!WindowsHistory.empty())
        Focus(WindowsHistory.back(), false);
    Open(asset);
}

void WindowsPool::Open(const WindowAsset& asset)
{
    Window* window = GetWindow(asset.ID());
    if (!window) {
        const engine::templates::Template* original = asset.Window();
        engine::SceneObject* content = Content.Get();
        if (!original || !content) {
            Log::e(asset.AssetPath() + ": the window \"" + asset.ID() + "\" cannot be made: " + (original ? "no content object" : "no template"));
            return;
        }
        // Made under an inactive holder, so its components are created and enabled only once it has its id.
        engine::SceneObject& holder = content->OwnerScene().CreateObject("window holder", content);
        holder.SetActive(false);
        engine::SceneObject* copy = nullptr;
        if (Factory.Container())
            copy = Factory.Instantiate(*original, {0.0f, 0.0f}, 0.0f, &holder);
        else
            copy = &engine::templates::Instantiate(*original, holder.OwnerScene(), {0.0f, 0.0f}, 0.0f, &holder);
        window = copy ? copy->GetComponent<Window>() : nullptr;
        if (!window) {
            Log::e(original->File() + ": the window template has no Window component; \"" + asset.ID() + "\" cannot open");
            holder.OwnerScene().Destroy(holder);
            return;
        }
        window->SetID(asset.ID());
        WindowsPoolDic.emplace(asset.ID(), engine::Ref<Window>(window));
        // The holder is still inactive at this point, so it is the move to content that brings the
        // copy to life, after SetID has run.
        copy->SetActive(true);
        copy->SetParent(content, false);
        // Destroyed only once the copy has moved out from under it.
        holder.OwnerScene().Destroy(holder);
    }
    // Reached only with a usable window, so a failed creation leaves the history as it was.
    WindowsHistory.push_back(asset.ID());
    window->OnOpen();
    window->IsFocus = true;
}

void WindowsPool::CloseWindow(const std::string& id, std::function<void()> callback)
{
    // The last window in the history cannot be closed this way, so the scene keeps one.
    if (WindowsHistory.size() < 2)
        return;
    Window* window = GetWindow(id);
    if (!window || !window->IsOpened())
        return;
    std::weak_ptr<bool> alive = m_Alive;
    window->OnClose([this, alive, id, callback = std::move(callback)] {
        if (!alive.lock())
            return;
        // Looked at when the hide has ended rather than before it, because the history may have
        // changed in the meantime.
        if (!WindowsHistory.empty() && WindowsHistory.back() == id) {
            WindowsHistory.pop_back();
            Focus(id, false);
        } else {
            // Closed from below the top: it leaves the history, so it neither comes back when the top closes
            // nor counts as open.
            for (size_t i = WindowsHistory.size(); i-- > 0;)
                if (WindowsHistory[i] == id) {
                    // The search runs from the top and removes one entry: closing A in the history
                    // A, B, A, C leaves A, B, C.
                    WindowsHistory.erase(WindowsHistory.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            if (std::find(WindowsHistory.begin(), WindowsHistory.end(), id) == WindowsHistory.end())
                Focus(id, false);
        }
        if (!WindowsHistory.empty())
            if (Window* top = GetWindow(WindowsHistory.back())) {
                // Does nothing for a window that stayed visible underneath, and shows again one
                // that was hidden by closePrev.
                top->OnOpen();
                top->IsFocus = true;
            }
        if (callback)
            callback();
    });
}

void WindowsPool::OpenPrevWindow()
{
    if (WindowsHistory.size() < 2)
        return;
    const std::string id = WindowsHistory.back();
    // Popped before the hide starts, unlike in CloseWindow; the window below is shown only after
    // the hide.
    WindowsHistory.pop_back();
    Window* window = GetWindow(id);
    if (!window)
        return;
    std::weak_ptr<bool> alive = m_Alive;
    window->OnClose([this, alive, id] {
        if (!alive.lock())
            return;
        Focus(id, false);
        if (!WindowsHistory.empty())
            if (Window* top = GetWindow(WindowsHistory.back())) {
                top->OnOpen();
                top->IsFocus = true;
            }
    });
}

void WindowsPool::ClearHistory()
{
    if (WindowsHistory.empty())
        return;
    engine::async::Scheduler::Main().Start(m_Owner, Clear());
}

engine::async::Routine WindowsPool::Clear()
{
    std::weak_ptr<bool> alive = m_Alive;
    // With the history A, B, C this keeps C, closes B, then A, and ends with C alone.
    const std::string kept = WindowsHistory.back();
    WindowsHistory.pop_back();
    while (!WindowsHistory.empty()) {
        const std::string id = WindowsHistory.back();
        WindowsHistory.pop_back();
        // The kept window may sit below as well (history A, B, A): it stays shown.
        if (id == kept)
            continue;
        Window* window = GetWindow(id);
        if (window && window->IsOpened()) {
            // Shared with the callback, which may set it within OnClose itself when there is no
            // animation; then no frame is waited for.
            auto ended = std::make_shared<bool>(false);
            window->OnClose([ended] { *ended = true; });
            while (!*ended) {
                co_await engine::async::NextFrame{};
                if (!alive.lock())
                    co_return;
            }
        }
        Focus(id, false);
    }
    WindowsHistory.push_back(kept);
}

void WindowsPool::Dispose()
{
    *m_Alive = false;
    // Replacing the pointer expires the weak pointers taken earlier, so pending callbacks stop at
    // their lock() test.
    m_Alive = std::make_shared<bool>(true);
    WindowsHistory.clear();
    WindowsPoolDic.clear();
}

} // namespace durnhold
