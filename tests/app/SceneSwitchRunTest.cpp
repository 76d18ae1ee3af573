// A headless run of the whole game that a script drives from the menu into the game and back, the way a
// player's two button presses would: Boot, Menu, Loading, Game, Loading, Menu; then it quits.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "game/DurnholdGame.h"
#include "tests/support/TempDir.h"
#include "game/core/scenes/LoadSceneEntity.h"

namespace {

class SwitchScript final : public engine::IGame {
public:
    static constexpr int IdleFrames = 30; // frames in each scene before the next step

    void Boot(engine::Application& app) override
    {
        app.Scenes().OnSceneLoaded.Add([this](engine::Scene& scene) { Loaded.push_back(scene.Name()); });
        m_Game.Boot(app);
        auto& switcher = m_Game.ProjectContainer()->Resolve<durnhold::LoadSceneEntity>();
        switcher.LoadingCompleted.Add([this, &app] {
            ++Completed;
            m_Idle = 0;
            Music.push_back(PlayingMusic(app));
        });
        m_Stage = app.AddStage(engine::FrameStage::Update, [this, &app, &switcher] {
            // The boot scene moves on to the menu by itself; the script begins there.
            if (!m_InMenu) {
                if (!app.Scenes().Active() || app.Scenes().Active()->Name() != "Menu")
                    return;
                m_InMenu = true;
            }
            if (switcher.IsLoading() || ++m_Idle < IdleFrames)
                return;
            if (Completed == 0 && !m_AskedGame) {
                Music.push_back(PlayingMusic(app));
                m_AskedGame = true;
                switcher.LoadSceneAsync("Game", true);
            } else if (Completed == 1 && !m_AskedMenu) {
                m_AskedMenu = true;
                switcher.LoadSceneAsync("Menu", false);
            } else if (Completed == 2) {
                app.Quit();
            }
        });
    }

    void Shutdown(engine::Application& app) override
    {
        app.RemoveStage(m_Stage);
        m_Game.Shutdown(app);
    }

    std::vector<std::string> Loaded;
    std::vector<std::string> Music; // what plays once each scene is up: the menu, the game, the menu again
    int Completed = 0;

private:
    static std::string PlayingMusic(engine::Application& app)
    {
        const engine::audio::RecordingAudioBackend* recorder = app.Audio() ? app.Audio()->Recorder() : nullptr;
        if (!recorder)
            return "no recorder";
        std::string playing;
        for (const char* clip : {"MenuTheme", "GameplayMusic1", "GameplayMusic2"})
            if (!recorder->ActiveOf(clip).empty())
                playing += std::string(playing.empty() ? "" : " ") + (clip[0] == 'M' ? "menu" : "gameplay");
        return playing;
    }

    durnhold::DurnholdGame m_Game;
    std::size_t m_Stage = 0;
    int m_Idle = 0;
    bool m_AskedGame = false;
    bool m_AskedMenu = false;
    bool m_InMenu = false;
};

TEST(SceneSwitchRun, GoesFromTheMenuIntoTheGameAndBackAndExitsCleanly)
{
    engine::ScopedCapture log;
    testsupport::TempDir data; // preferences and saves of this run only
    engine::DataFolder::SetPath(data.Path());
    engine::AppOptions options;
    options.headless = true;
    options.contentDir = DURNHOLD_SOURCE_DIR "/content";
    options.frames = 60 * 60 * 5; // a guard: the script quits once the scenes are done, however long the run takes to come up
    engine::Application app(options);
    SwitchScript script;
    const int code = app.Run(script);

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(app.QuitRequested()) << "the script reached its end";
    EXPECT_EQ(script.Completed, 2);
    EXPECT_EQ(script.Loaded, (std::vector<std::string>{"Boot", "Menu", "Loading", "Game", "Loading", "Menu"}));
    EXPECT_EQ(script.Music, (std::vector<std::string>{"menu", "gameplay", "menu"})) << "the build indexes pick the music";

    std::vector<std::string> switches;
    for (const engine::LogLine& line : log->Lines())
        if (line.text.rfind("Scene switch", 0) == 0) {
            switches.push_back(line.text);
            std::cout << line.text << "\n";
        }
    EXPECT_EQ(switches, (std::vector<std::string>{
                            "Scene switch from Menu to Game started",
                            "Scene switch to Game: Game starts behind Loading",
                            "Scene switch to Game completed",
                            "Scene switch from Game to Menu started",
                            "Scene switch to Menu: Menu starts behind Loading",
                            "Scene switch to Menu completed",
                        }));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
