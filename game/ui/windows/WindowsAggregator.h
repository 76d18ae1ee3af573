#pragma once
// The window manager of a scene: one component per scene that shows windows, with the window assets the
// scene can show. Code anywhere opens and closes windows by id through its static requests, which raise
// static events; the scene's manager, subscribed to them, does the work through its pool. An id that is not
// among the scene's windows is reported as an error and the request dropped.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/windows/WindowAsset.h"

namespace engine::di {
class Container;
}

namespace durnhold {

class Window;
class WindowsPool;

class WindowsAggregator final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(WindowsAggregator)

    WindowsAggregator();
    ~WindowsAggregator() override;

    std::vector<const WindowAsset*> Windows;      // every window this scene can show
    std::string Content;                          // path from this object to the windows' parent; empty: itself
    const WindowAsset* StartWindow = nullptr;     // opened last when the scene starts
    std::vector<const WindowAsset*> StartWindows; // opened first, in order

    // The scene container: the pool's windows get their dependencies from it.
    void Inject(engine::di::Container& container);

    WindowsPool* Pool() const { return m_Pool.get(); }
    static WindowsAggregator* Instance() { return s_Instance.Get(); }

    // The requests.
    static void SetWindow(const std::string& windowId, bool isClosePrev);
    static void SetOrCloseWindow(const std::string& windowId, bool isClosePrev);
    static void CloseWindow(const std::string& windowId);
    static void DisableAllPrevWindows();
    static void OpenPreviousWindow();
    // Read the scene's manager: false and none without one.
    static bool IsWindowOpened(const WindowAsset& asset);
    static Window* GetWindow(const WindowAsset& asset);

    // Public events: a request to open, and a close requested through CloseWindow or SetOrCloseWindow that
    // has ended.
    static inline engine::Event<const std::string&, bool> OnOpenWindow;
    static inline engine::Event<const std::string&> OnCloseWindow;
    // Internal to the manager.
    static inline engine::Event<const std::string&, bool> OpenOrCloseWindow;
    static inline engine::Event<const std::string&> OnCloseWindowInternal;
    static inline engine::Event<> OnDisablePrevWindows;
    static inline engine::Event<> OnOpenPreviousWindow;

    static constexpr const char* TalentsWindow = "talents";
    static constexpr const char* LogoWindow = "orvaneLogo";

    template <class V>
    void Describe(V& v)
    {
        v("Windows", Windows);
        v("Content", Content);
        v("StartWindow", StartWindow);
        v("StartWindows", StartWindows);
    }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Open(const std::string& windowId, bool isClosePrev);
    void Close(const std::string& windowId);
    void OpenOrClose(const std::string& windowId, bool isClosePrev);
    void ClearHistory();
    void OpenPrevious();
    const WindowAsset* Find(const std::string& windowId) const;
    void OpenStartWindows();
    engine::async::Routine WaitForActivity();
    void MakePool();

    std::unique_ptr<WindowsPool> m_Pool;
    engine::di::Container* m_Container = nullptr;
    engine::ScopedConnection m_Requests[5]; // open, close, clear, back, open-or-close
    static inline engine::Ref<WindowsAggregator> s_Instance;
};

} // namespace durnhold
