#pragma once
// The windows of one scene and their history. A window is made from its template the first time it opens and
// kept for the rest of the scene (closing only deactivates it); the history is a stack of window ids whose
// top has the focus. Owned by the scene's window manager, which is the only caller.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace durnhold {

class Window;
class WindowAsset;

class WindowsPool {
public:
    // content: the parent of new windows; owner: runs the history clearing, which spans frames.
    WindowsPool(engine::SceneObject* content, engine::Component& owner);
    ~WindowsPool();
    WindowsPool(const WindowsPool&) = delete;
    WindowsPool& operator=(const WindowsPool&) = delete;

    // The scene container, for the dependencies of the windows it makes.
    void Inject(engine::di::Container& container) { Factory.Inject(container); }

    void SetWindow(const WindowAsset& asset, bool closePrev);
    void Open(const WindowAsset& asset);
    // Closes a shown window; callback runs once the close has ended. Ignored without 2 ids in the history,
    // for a window never made or one that is not shown.
    void CloseWindow(const std::string& id, std::function<void()> callback);
    void OpenPrevWindow();
    // Closes every window below the top one, one after another, and leaves only the top id in the history.
    void ClearHistory();
    bool IsOpened(const WindowAsset& asset) const;
    Window* GetWindow(const WindowAsset& asset) const;
    Window* GetWindow(const std::string& id) const;
    void Dispose();

    // The top id, or the empty text.
    std::string CurrentWindow() const { return WindowsHistory.empty() ? std::string() : WindowsHistory.back(); }
    const std::vector<std::string>& History() const { return WindowsHistory; }

    InjectedCreatingPrefabsFactory Factory;

private:
    engine::async::Routine Clear();
    void Focus(const std::string& id, bool focus) const;

    std::map<std::string, engine::Ref<Window>, std::less<>> WindowsPoolDic;
    std::vector<std::string> WindowsHistory; // the back is the top
    engine::Ref<engine::SceneObject> Content;
    engine::Component& m_Owner;
    // Close callbacks that outlive the pool (the scene went during an animation) find it gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace durnhold
