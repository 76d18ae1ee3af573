#pragma once
// The application shell: SDL set-up, the window or headless back end, and the frame loop.
// Order in one frame: input, per-frame ticks (project container, then scene containers), component updates,
// routines, physics steps (0.02 s of scaled time each, with their contacts), late updates, end of frame
// (deferred destruction), drawing.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Event.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/SceneManager.h"

union SDL_Event;

namespace engine {

enum class FrameStage { Input, Tick, Update, Routines, FixedStep, LateUpdate, EndOfFrame, Draw, Count };

class Application;

namespace audio {
class AudioSystem;
}

// What the engine runs: the game composes itself in Boot and tears down in Shutdown.
class IGame {
public:
    virtual ~IGame() = default;
    virtual void Boot(Application& app) = 0;
    virtual void Shutdown(Application& app) {}
};

class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the game until it quits or the frame limit is reached. Returns the process exit code.
    // A failure the game cannot go on from (its boot throws, a throw escapes the frame loop, the process
    // terminates while it runs) still raises the quitting notice first, so what is saved at a quit is saved.
    int Run(IGame& game);

    // For tests that drive frames by hand: Start, then RunFrame as often as wanted, then Stop.
    bool Start();
    void RunFrame();
    void Stop();

    void Quit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

    // Adds work to a stage of every frame, run in the order added. FixedStep runs once per physics step.
    std::size_t AddStage(FrameStage stage, std::function<void()> work);
    void RemoveStage(std::size_t id);

    const AppOptions& Options() const { return m_Options; }
    bool IsHeadless() const { return m_Headless; }
    // Frames stepped by hand (tests) skip drawing while this is set; the screenshot's frame clears it.
    void SetSkipDraw(bool skip) { m_SkipDraw = skip; }
    SceneManager& Scenes() { return m_Scenes; }
    RenderBackend& Render() { return *m_Render; }
    // The audio device, or the recorder of a headless run; null before Start. Under Run the device comes
    // after the first frame: until then sounds are recorded, and what still plays then moves over to it.
    audio::AudioSystem* Audio() const { return m_Audio.get(); }
    int ScreenWidth() const { return m_Render ? m_Render->Width() : 0; }
    int ScreenHeight() const { return m_Render ? m_Render->Height() : 0; }
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }
    int TargetFrameRate() const { return m_TargetFrameRate; }
    Color ClearColor() const { return m_ClearColor; }
    void SetClearColor(Color c) { m_ClearColor = c; }

    // Raised once when the application is about to quit, or is ending on a failure it cannot recover from.
    Event<> OnQuitting;
    // Every SDL event of the frame, raised while events are polled, before the Input stage runs.
    Event<const SDL_Event&> OnSdlEvent;

    static Application* Current() { return s_Current; }

    static constexpr int HeadlessWidth = 1920;
    static constexpr int HeadlessHeight = 1080;

private:
    void RunStage(FrameStage stage);
    // Raises OnQuitting unless it was raised already; a handler that throws is reported.
    void RaiseQuitting() noexcept;
    // Reports the failure in hand, raises the quitting notice and shuts the game down; the exit code.
    int EndOnFailure(IGame& game, const char* what, bool booted) noexcept;
    [[noreturn]] static void OnTerminate();
    void PollEvents();
    float NextFrameTime();
    // Run's device, asked for after its first frame; sources started before it move over to it.
    void OpenPendingAudioDevice();
    // In a window, one line when a frame first shows another active scene: start-up is timed on it.
    void NoteSceneShown();

    struct StageEntry {
        std::size_t id;
        std::function<void()> work;
    };

    AppOptions m_Options;
    bool m_Headless;
    bool m_Started = false;
    bool m_SdlReady = false;
    bool m_QuitRequested = false;
    bool m_SkipDraw = false; // this frame is not drawn unless the game quits in it
    bool m_QuittingRaised = false;
    int m_TargetFrameRate = 60;
    Color m_ClearColor{0.08f, 0.08f, 0.1f, 1.0f};
    double m_FixedAccumulator = 0.0;
    unsigned long long m_LastCounter = 0;
    std::size_t m_NextStageId = 1;
    std::vector<StageEntry> m_Stages[static_cast<int>(FrameStage::Count)];
    SceneManager m_Scenes;
    std::unique_ptr<RenderBackend> m_Render;
    std::unique_ptr<audio::AudioSystem> m_Audio;
    std::size_t m_AudioStage = 0;
    bool m_OpenAudioAfterFirstFrame = false; // set by Run; frames stepped by hand get the device at Start
    bool m_AudioDevicePending = false;
    unsigned long long m_ShownSceneSerial = 0; // the active scene of the last frame shown in the window
    static inline Application* s_Current = nullptr;
};

} // namespace engine
