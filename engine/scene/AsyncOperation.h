#pragma once
// A scene load, a scene unload or a release of unreferenced assets that the scene manager carries out in
// its frame passes. A load has its file read when it is asked for and stands at 0.9 after the next pass; it
// is activated (its objects made, its container installed) in a later pass once AllowSceneActivation is set,
// and only then reaches 1 and is done. Held by shared pointer: whoever waits on it keeps it.
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class SceneData;

class AsyncOperation {
public:
    enum class Kind { Load, Unload, ReleaseAssets };

    AsyncOperation(Kind kind, std::string sceneName) : m_Kind(kind), m_SceneName(std::move(sceneName)) {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    Kind OperationKind() const { return m_Kind; }
    const std::string& SceneName() const { return m_SceneName; } // empty for an asset release

    float Progress() const { return m_Progress; } // 0 to 1; a held load stops at exactly 0.9
    bool IsDone() const { return m_Done; }
    bool IsCancelled() const { return m_Cancelled; } // a load dropped before its activation (never done)

    // Loads only: while false, a load that has read its data waits at 0.9, and so does every load asked
    // for after it. Set by default.
    bool AllowSceneActivation() const { return m_AllowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }

    // Raised once, when the operation is done (for a load: after the scene's loaded notice).
    Event<AsyncOperation&> Completed;

    static constexpr float ReadProgress = 0.9f;

private:
    friend class SceneManager;

    Kind m_Kind;
    std::string m_SceneName;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_Cancelled = false;
    bool m_Building = false; // its scene is being made: it can no longer be cancelled
    bool m_AllowSceneActivation = true;
    // Load: the data is read (progress 0.9); the mode and the data to build from.
    bool m_Read = false;
    bool m_Additive = false;
    int m_BuildIndex = -1;
    std::shared_ptr<SceneData> m_Data;
    // Unload: the scene, by the serial the manager gave it.
    unsigned long long m_SceneSerial = 0;
};

} // namespace engine
