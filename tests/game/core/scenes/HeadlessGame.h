#pragma once
// The whole game, booted headless from a content folder and stepped a frame at a time, for tests that need
// the real composition: the project file's installers, the build list and the scene files.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "game/DurnholdGame.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// A copy of the game's content below dir/content, for a test to change files in.
inline std::filesystem::path CopyGameContent(const TempDir& dir)
{
    const auto content = dir.Path() / "content";
    std::filesystem::copy(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return content;
}

class HeadlessGame {
public:
    static constexpr float FrameTime = 0.02f; // s per frame, real and scaled alike

    // inputScript: timed input events for the run (--input-script), none when empty.
    explicit HeadlessGame(const std::filesystem::path& content, const std::string& inputScript = {}) : m_App(Options(content, inputScript))
    {
        engine::Time::Reset();
        m_App.Start();
    }
    // With the options changed first: a seed, a screenshot (which draws with the software back end).
    HeadlessGame(const std::filesystem::path& content, const std::function<void(engine::AppOptions&)>& adjust)
        : m_App(Adjusted(Options(content, {}), adjust))
    {
        engine::Time::Reset();
        m_App.Start();
    }
    ~HeadlessGame()
    {
        if (m_Booted)
            m_Game.Shutdown(m_App);
        m_App.Stop();
        engine::Time::Reset();
        // The run set up the porting layer and the preferences once for the process and followed its input
        // devices: the next game in this process starts as a new process would.
        durnhold::testing::ResetProcessState();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Boot()
    {
        m_Game.Boot(m_App);
        m_Booted = true;
    }

    // Boots and goes into a run as Play does (the Game scene loaded behind the loading scene), stepping until the
    // run's session is initialised and its scene has been the active one for a frame, so the scene's clock
    // (TimeSinceLevelLoad) has started and no longer starts over under the test: the run's scene, or none when
    // it did not come up within 3000 frames.
    engine::Scene* StartRun()
    {
        Boot();
        Resolve<durnhold::LoadSceneEntity>().LoadSceneAsync("Game", true);
        const bool ready = RunUntil(
            [&] {
                return Resolve<durnhold::SessionEntitiesInitable>().IsInited() && ActiveName() == "Game" &&
                       engine::Time::TimeSinceLevelLoad() > 0.0;
            },
            3000);
        if (!ready)
            return nullptr;
        return Scenes().Find("Game");
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            m_App.RunFrame();
    }
    // Steps frames until done answers true, at most maxFrames; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            m_App.RunFrame();
        }
        return done();
    }

    engine::Application& App() { return m_App; }
    engine::SceneManager& Scenes() { return m_App.Scenes(); }
    durnhold::DurnholdGame& Game() { return m_Game; }
    engine::di::Container& Project() { return *m_Game.ProjectContainer(); }
    template <class T>
    T& Resolve()
    {
        return Project().Resolve<T>();
    }
    std::string ActiveName() { return m_App.Scenes().Active() ? m_App.Scenes().Active()->Name() : std::string(); }

private:
    static engine::AppOptions Adjusted(engine::AppOptions options, const std::function<void(engine::AppOptions&)>& adjust)
    {
        adjust(options);
        return options;
    }
    static engine::AppOptions Options(const std::filesystem::path& content, const std::string& inputScript)
    {
        engine::AppOptions options;
        options.inputScript = inputScript;
        options.headless = true;
        options.contentDir = content.string();
        options.headlessFrameTime = FrameTime;
        return options;
    }

    engine::Application m_App;
    durnhold::DurnholdGame m_Game;
    bool m_Booted = false;
};

} // namespace testsupport
