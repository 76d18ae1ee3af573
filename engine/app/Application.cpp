#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>

#include "engine/async/FailureText.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// The application inside Run and its thread, for the terminate handler.
Application* g_Running = nullptr;
std::thread::id g_RunningThread;
std::terminate_handler g_PreviousTerminate = nullptr;

// Installs the terminate handler for the length of a Run.
class TerminateGuard {
public:
    TerminateGuard(Application& app, std::terminate_handler handler)
    {
        g_Running = &app;
        g_RunningThread = std::this_thread::get_id();
        g_PreviousTerminate = std::set_terminate(handler);
    }
    ~TerminateGuard()
    {
        std::set_terminate(g_PreviousTerminate);
        g_Running = nullptr;
    }
    TerminateGuard(const TerminateGuard&) = delete;
    TerminateGuard& operator=(const TerminateGuard&) = delete;
};

bool HasDisplay()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy")
        return false;
#if defined(__linux__) && !defined(__ANDROID__)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
} // namespace

Application::Application(AppOptions options) : m_Options(std::move(options)), m_Headless(m_Options.headless || !HasDisplay())
{
    s_Current = this;
}

Application::~Application()
{
    Stop();
    if (s_Current == this)
        s_Current = nullptr;
}

bool Application::Start()
{
    if (m_Started)
        return true;
    if (m_Headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Where the mouse stands in for a finger on the touch controls.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0) {
        Logger::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    m_SdlReady = true;
    IMG_Init(IMG_INIT_PNG);
    if (!m_Headless)
        m_Render = CreateWindowBackend("Durnhold", m_Options.width, m_Options.height);
    if (!m_Render) {
        m_Headless = true;
        const int w = m_Options.sizeGiven ? m_Options.width : HeadlessWidth;
        const int h = m_Options.sizeGiven ? m_Options.height : HeadlessHeight;
        m_Render = m_Options.screenshot.empty() ? CreateNullBackend(w, h) : CreateSoftwareBackend(w, h);
        if (!m_Render)
            m_Render = CreateNullBackend(w, h);
    }
    // Only --headless records instead of playing: a run that merely lacks a display still has its sound.
    // The system advances after the frame's updates, so a clip started this frame is heard from this frame.
    // A run of the whole game opens the device once its first frame is on screen: opening it can take a
    // tenth of a second or more (a sound server, a missing card), which the boot scene's wait absorbs.
    if (m_OpenAudioAfterFirstFrame && !m_Options.headless) {
        m_Audio = std::make_unique<audio::AudioSystem>(std::make_unique<audio::RecordingAudioBackend>());
        m_AudioDevicePending = true;
    } else {
        m_Audio = audio::AudioSystem::Open(m_Options.headless);
    }
    m_AudioStage = AddStage(FrameStage::LateUpdate, [this] { m_Audio->Update(Time::UnscaledDeltaTime()); });
    m_LastCounter = SDL_GetPerformanceCounter();
    m_Started = true;
    return true;
}

void Application::Stop()
{
    if (!m_Started)
        return;
    m_Started = false;
    m_Scenes.UnloadAll();
    RemoveStage(m_AudioStage);
    m_Audio.reset();
    m_Render.reset();
    if (m_SdlReady) {
        IMG_Quit();
        SDL_Quit();
        m_SdlReady = false;
    }
}

std::size_t Application::AddStage(FrameStage stage, std::function<void()> work)
{
    const std::size_t id = m_NextStageId++;
    m_Stages[static_cast<int>(stage)].push_back({id, std::move(work)});
    return id;
}

void Application::RemoveStage(std::size_t id)
{
    for (auto& list : m_Stages)
        list.erase(std::remove_if(list.begin(), list.end(), [&](const StageEntry& e) { return e.id == id; }), list.end());
}

void Application::RunStage(FrameStage stage)
{
    auto& list = m_Stages[static_cast<int>(stage)];
    for (size_t i = 0; i < list.size(); ++i) {
        // One failing step is reported; the frame and the game go on.
        try {
            list[i].work();
        } catch (const std::exception& e) {
            Logger::Error(std::string("A frame step failed: ") + e.what());
        } catch (...) {
            Logger::Error("A frame step failed");
        }
    }
}

void Application::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            m_QuitRequested = true;
        OnSdlEvent.Raise(event);
    }
}

float Application::NextFrameTime()
{
    if (m_Headless) {
        Time::AdvanceRealTime(m_Options.headlessFrameTime);
        return m_Options.headlessFrameTime;
    }
    const unsigned long long now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - m_LastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    m_LastCounter = now;
    Time::AdvanceRealTime(seconds);
    // A long stall (a debugger, a dragged window) must not turn into hundreds of physics steps.
    return static_cast<float>(std::min(seconds, 0.1));
}

void Application::RunFrame()
{
    Time::BeginFrame(NextFrameTime());
    PollEvents();
    RunStage(FrameStage::Input);
    RunStage(FrameStage::Tick);
    m_Scenes.Update();
    RunStage(FrameStage::Update);
    RunStage(FrameStage::Routines);
    m_FixedAccumulator += Time::DeltaTime();
    while (m_FixedAccumulator >= Time::FixedDeltaTime) {
        m_FixedAccumulator -= Time::FixedDeltaTime;
        Time::BeginFixedStep();
        m_Scenes.FixedUpdate();
        RunStage(FrameStage::FixedStep);
    }
    m_Scenes.LateUpdate();
    RunStage(FrameStage::LateUpdate);
    RunStage(FrameStage::EndOfFrame);
    m_Scenes.EndOfFrame();
    if (m_SkipDraw && !m_QuitRequested)
        return;
    m_Render->BeginFrame(m_ClearColor);
    RunStage(FrameStage::Draw);
    m_Render->EndFrame();
}

void Application::RaiseQuitting() noexcept
{
    if (m_QuittingRaised)
        return;
    m_QuittingRaised = true;
    try {
        OnQuitting.Raise();
    } catch (...) {
        Logger::Error("A quitting handler failed: " + async::FailureText(std::current_exception()));
    }
}

int Application::EndOnFailure(IGame& game, const char* what, bool booted) noexcept
{
    try {
        Logger::Error(std::string(what) + async::FailureText(std::current_exception()));
    } catch (...) {
    }
    RaiseQuitting();
    if (booted) {
        try {
            game.Shutdown(*this);
        } catch (...) {
            Logger::Error("The game could not shut down: " + async::FailureText(std::current_exception()));
        }
    }
    Stop();
    return 1;
}

// The process ends here whatever happens; on the thread that runs the game, the quitting notice goes first.
// Work off that thread, or a second terminate during the notice, ends at once.
void Application::OnTerminate()
{
    static std::atomic<bool> entered{false};
    if (!entered.exchange(true) && g_Running && std::this_thread::get_id() == g_RunningThread) {
        const std::exception_ptr failure = std::current_exception();
        Logger::Error("Durnhold is stopping on a failure it cannot recover from: "
                      + (failure ? async::FailureText(failure) : std::string("the process was terminated")));
        g_Running->RaiseQuitting();
    }
    if (g_PreviousTerminate)
        g_PreviousTerminate();
    std::abort();
}

void Application::OpenPendingAudioDevice()
{
    if (!m_AudioDevicePending)
        return;
    m_AudioDevicePending = false;
    if (auto device = audio::AudioSystem::OpenDevice())
        m_Audio->UseBackend(std::move(device));
}

void Application::NoteSceneShown()
{
    const Scene* active = m_Scenes.Active();
    const unsigned long long serial = active ? active->Serial() : 0;
    if (serial == m_ShownSceneSerial)
        return;
    m_ShownSceneSerial = serial;
    if (active)
        Logger::Info("First frame of scene \"" + active->Name() + "\" shown");
}

int Application::Run(IGame& game)
{
    m_OpenAudioAfterFirstFrame = true;
    if (!Start())
        return 1;
    TerminateGuard terminateGuard(*this, &Application::OnTerminate);
    Logger::Info(std::string("Durnhold starting ") + (m_Headless ? "headless" : "in a window"));
    try {
        game.Boot(*this);
    } catch (...) {
        return EndOnFailure(game, "The game could not start: ", false);
    }
    long long frame = 0;
    // Headless, nobody sees a frame but the one the screenshot writes: the last of the limit, or the one in
    // which the game asked to quit. The software surface would spend far longer drawing than playing.
    const bool drawsOnlyTheShot = m_Headless && !m_Options.screenshot.empty();
    try {
        while (!m_QuitRequested && (m_Options.frames < 0 || frame < m_Options.frames)) {
            const unsigned long long begin = SDL_GetPerformanceCounter();
            m_SkipDraw = drawsOnlyTheShot && !(m_Options.frames >= 0 && frame + 1 >= m_Options.frames);
            RunFrame();
            ++frame;
            if (!m_Headless)
                NoteSceneShown();
            OpenPendingAudioDevice();
            if (!m_Headless && m_TargetFrameRate > 0) {
                const double spent = static_cast<double>(SDL_GetPerformanceCounter() - begin) / static_cast<double>(SDL_GetPerformanceFrequency());
                const double budget = 1.0 / m_TargetFrameRate;
                if (spent < budget)
                    SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
            }
        }
    } catch (...) {
        // What the stages and hooks do not contain is the loop's own machinery failing: it cannot go on.
        return EndOnFailure(game, "Durnhold is stopping on a failure it cannot recover from: ", true);
    }
    m_SkipDraw = false;
    int code = 0;
    if (!m_Options.screenshot.empty() && !m_Render->SavePng(m_Options.screenshot))
        code = 1;
    RaiseQuitting();
    game.Shutdown(*this);
    Stop();
    Logger::Info("Durnhold stopped after " + std::to_string(frame) + " frames");
    return code;
}

} // namespace engine
