// A night survived, headless, as a player plays it, on a copy of the content whose days last 20 s: a first start
// (the boot scene, the menu, Play, a new profile's difficulty, its run) leaves a profile with the tesla coil's
// first tier; the second start goes into that profile's run, the seated hero aims the turret at the wall's foot
// and holds the trigger, the tesla coil is fired from the ability bar through the night, and the next day
// begins; then the hero is carried over the line into the next tier. Prints each figure beside its budget and ratio_to_budget: frame
// processor time (mean, 99th percentile, worst), heap allocations in frames that create no object, peak
// resident memory, the longest frame of the tier change, and the start-up times in processor ms and frames.
// A second benchmark prices the drawing layer alone on a back end that counts quads and draws none.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <ctime>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "bench/ProcessorTime.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CountingRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double MeanBudgetMs = 1.0;
constexpr double P99BudgetMs = 2.0;
constexpr double WorstBudgetMs = 8.0;
constexpr double PeakBudgetMb = 150.0;
constexpr double StartToMenuBudgetMs = 3500.0;
constexpr double PlayToPlayableBudgetMs = 2500.0;
constexpr double SpriteBudgetUs = 0.2;
constexpr const char* TeslaRecord = "relic-tesla-coil:1"; // the relic shop's record of the coil's first tier
constexpr std::size_t WarmUpFrames = 250; // 5 s of play at 50 frames a second

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double PeakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Ratio(double value, double budget) { return budget > 0.0 ? value / budget : 0.0; }

void Figure(benchmark::State& state, const std::string& name, double value, double budget)
{
    state.counters[name] = value;
    state.counters[name + "_budget"] = budget;
    state.counters[name + "_ratio_to_budget"] = Ratio(value, budget);
}

std::filesystem::path ShortDayContent(const testsupport::TempDir& dir)
{
    const std::filesystem::path content = testsupport::CopyGameContent(dir);
    const std::filesystem::path file = content / "Settings" / "TimeSettings.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(file, std::ios::trunc) << std::regex_replace(text, std::regex("\"TimeDayInSeconds\": *[0-9.]+"), "\"TimeDayInSeconds\": 20");
    return content;
}

// The scenario's options: its content copy, the data folder the engine uses, its input script and its seed,
// so every run of the bench plays the same night.
std::function<void(engine::AppOptions&)> ScenarioOptions(const std::filesystem::path& content, const std::string& script)
{
    return [content, script](engine::AppOptions& o) {
        o.contentDir = content.string();
        o.dataDir = engine::DataFolder::Path().string();
        o.inputScript = script;
        o.seed = 7;
    };
}

// Counts the lines the run's measure looks for as they are written, keeping none of them.
class CountingSink final : public engine::LogSink {
public:
    void Write(engine::Severity severity, std::string_view text) override
    {
        errors += severity == engine::Severity::Error ? 1 : 0;
        turretShots += text.find("Audio (recorded): \"TurretShot\" starts") != std::string_view::npos ? 1 : 0;
    }
    std::size_t errors = 0, turretShots = 0;
};

// The profile's first start, as the scenario makes it: a new profile's run from the menu, given the tesla coil's
// first tier as the relic shop records a purchase, and saved by the game's quit. It is a new player's start, so
// the start-up figures are taken here: from the process's start to the menu's first frame, and from Play (the
// menu's switch starting) to the run's first playable frame, in processor ms and in frames.
struct StartUp {
    bool ok = false;
    double menuCpu = 0.0, playableCpu = 0.0;
    int menuFrames = 0, playableFrames = 0;
};

StartUp FirstStart(const std::filesystem::path& content)
{
    StartUp s;
    engine::ScopedCapture log;
    const double startCpu = ProcessCpuMs();
    testsupport::HeadlessGame game(content, ScenarioOptions(content, DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input"));
    game.Boot();
    int frames = 0;
    auto step = [&] {
        game.Frames(1);
        ++frames;
    };
    while (game.ActiveName() != "Menu" && frames < 1200)
        step();
    s.menuCpu = ProcessCpuMs() - startCpu;
    s.menuFrames = frames;
    while (log->CountContaining("Scene switch from Menu to") == 0 && frames < 1200)
        step();
    const double playCpu = ProcessCpuMs();
    const int playFrame = frames;
    auto& session = game.Resolve<durnhold::SessionEntitiesInitable>();
    while (!session.IsInited() && frames < 4000)
        step();
    s.playableCpu = ProcessCpuMs() - playCpu;
    s.playableFrames = frames - playFrame;
    auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
    if (!session.IsInited() || !profiles.ChooseEntity)
        return s;
    profiles.ChooseEntity->BoughtRelics.push_back(TeslaRecord);
    game.App().OnQuitting.Raise(); // saves every profile and waits for the writes
    s.ok = true;
    return s;
}

void BM_NightDefenceRun(benchmark::State& state)
{
    for (auto _ : state) {
        testsupport::TempDir dir;
        const std::filesystem::path content = ShortDayContent(dir);
        const std::filesystem::path data = dir.Path() / "data";
        std::filesystem::create_directories(data);
        engine::DataFolder::SetPath(data);
        engine::input::InputSystem::Main().Reset();
        const StartUp startUp = FirstStart(content);
        engine::input::InputSystem::Main().Reset();
        if (!startUp.ok) {
            state.SkipWithError("the first start did not reach a run");
            return;
        }

        // The scenario's own start: the first row's profile, its run, the turret aimed and fired and the tesla
        // coil struck through the night, until the next day begins.
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(content, ScenarioOptions(content, DURNHOLD_SOURCE_DIR "/tests/app/scripts/night-defence.input"));
        game.Boot();
        auto step = [&] { game.Frames(1); };
        if (!game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 1500)
            || !game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000)) {
            state.SkipWithError("the run did not come up");
            return;
        }
        engine::Scene* run = game.Scenes().Find("Game");
        if (!run) {
            state.SkipWithError("the run did not come up");
            return;
        }

        // Its lines go to a log file as the game writes them, not into the capture, which keeps a copy of each
        // on the heap.
        const auto file = std::make_shared<engine::FileSink>((data / "durnhold.log").string());
        engine::Logger::ClearSinks(); // the capture is the only other sink here
        engine::Logger::AddSink(file);
        const auto counts = std::make_shared<CountingSink>();
        engine::Logger::AddSink(counts);
        auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
        auto& time = game.Resolve<durnhold::TimeEntity>();
        int daysStarted = 0;
        const auto dayStarted = time.OnDayStarted.AddScoped([&] { ++daysStarted; });
        std::vector<double> times;
        std::vector<unsigned long long> allocations;
        std::vector<bool> created;
        constexpr int RunFrames = 100 * 50; // the rest of the day, the night and a margin
        times.reserve(RunFrames); // the measure's own lists take nothing from the heap while it runs
        allocations.reserve(RunFrames);
        created.reserve(RunFrames);
        bool waveSeen = false;
        int strikeFrames = 0; // frames with a tesla link drawn
        for (int i = 0; i < RunFrames && daysStarted == 0; ++i) {
            // Made and destroyed are counted apart: a frame that makes one object and destroys another keeps
            // the live count and is still no quiet frame.
            const std::uint64_t made = engine::Object::CreatedCount(), destroyed = engine::Object::DestroyedCount();
            const testsupport::AllocationWindow window;
            const double begin = benchtime::CpuMs();
            step();
            const double spent = benchtime::CpuMs() - begin;
            allocations.push_back(window.Count());
            times.push_back(spent);
            created.push_back(engine::Object::CreatedCount() != made || engine::Object::DestroyedCount() != destroyed);
            waveSeen = waveSeen || foe.WaveSpawned();
            strikeFrames += run->Find("TeslaStrike") != nullptr ? 1 : 0;
        }
        durnhold::SpiderEntity& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        const bool spiderStands = spider.Health() && spider.Health()->IsAlive();
        // The tier change: the hero carried through the line into the tier above, and the frames that build it.
        double tierWorst = -1.0;
        durnhold::WallEntity* wall = run->Context()->Resolve<durnhold::WorldEntity>().Wall();
        durnhold::IUnitEntity* hero = run->Context()->Resolve<durnhold::PlayerEntity>().HeroEntity();
        int changes = 0;
        if (wall && hero && wall->TierUpLine()) {
            const auto changed = wall->OnChangeTier.AddScoped([&](durnhold::TierEntity&, durnhold::TierEntity&) { ++changes; });
            const engine::Vec2 at = wall->TierUpLine()->Owner().Position();
            tierWorst = 0.0;
            for (int i = 0; i < 200; ++i) {
                if (i == 0)
                    hero->SetPosition({-2.0f, at.y});
                if (i == 3)
                    hero->SetPosition({-2.0f, at.y + 3.0f});
                const double begin = benchtime::CpuMs();
                step();
                tierWorst = std::max(tierWorst, benchtime::CpuMs() - begin);
            }
        }
        if (changes == 0)
            tierWorst = -1.0; // no tier change happened: nothing measured
        state.counters["tier_changes"] = changes;

        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(std::max<std::size_t>(1, times.size()));
        const double p99 = sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size())))];
        const double worst = sorted.empty() ? 0.0 : sorted.back();
        unsigned long long quietAllocations = 0, quietFrames = 0, quietWorst = 0, busyWorst = 0, busyTotal = 0, busyFrames = 0;
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (i < WarmUpFrames)
                continue; // the first 5 s of the run
            if (created[i]) {
                ++busyFrames;
                busyTotal += allocations[i];
                busyWorst = std::max(busyWorst, allocations[i]);
            } else {
                ++quietFrames;
                quietAllocations += allocations[i];
                quietWorst = std::max(quietWorst, allocations[i]);
            }
        }
        Figure(state, "frame_mean_ms", mean, MeanBudgetMs);
        Figure(state, "frame_p99_ms", p99, P99BudgetMs);
        Figure(state, "frame_worst_ms", worst, WorstBudgetMs);
        Figure(state, "tier_change_worst_ms", tierWorst, WorstBudgetMs);
        state.counters["quiet_frames"] = static_cast<double>(quietFrames);
        state.counters["quiet_frame_allocations_per_frame"] = quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
        state.counters["quiet_frame_allocations_worst"] = static_cast<double>(quietWorst);
        state.counters["quiet_frame_allocations_budget"] = 0.0;
        state.counters["busy_frames"] = static_cast<double>(busyFrames);
        state.counters["busy_frame_allocations_per_frame"] = busyFrames ? static_cast<double>(busyTotal) / static_cast<double>(busyFrames) : 0.0;
        state.counters["busy_frame_allocations_worst"] = static_cast<double>(busyWorst);
        Figure(state, "start_to_menu_cpu_ms", startUp.menuCpu, StartToMenuBudgetMs);
        state.counters["start_to_menu_frames"] = startUp.menuFrames;
        Figure(state, "play_to_playable_cpu_ms", startUp.playableCpu, PlayToPlayableBudgetMs);
        state.counters["play_to_playable_frames"] = startUp.playableFrames;
        state.counters["run_frames"] = static_cast<double>(times.size());
        state.counters["night_wave_seen"] = waveSeen ? 1.0 : 0.0;
        state.counters["next_day_started"] = daysStarted > 0 ? 1.0 : 0.0;
        state.counters["spider_stands"] = spiderStands ? 1.0 : 0.0;
        state.counters["turret_shots"] = static_cast<double>(counts->turretShots);
        state.counters["error_lines"] = static_cast<double>(counts->errors);
        state.counters["tesla_strike_frames"] = strikeFrames;
        Figure(state, "peak_resident_mb", PeakResidentMb(), PeakBudgetMb);
        engine::Logger::RemoveSink(file);
        engine::Logger::RemoveSink(counts);
        engine::input::InputSystem::Main().Reset();
    }
}

// The drawing layer's own cost: 10,000 sprites on screen, sorted and turned into quads, none drawn.
void BM_DrawLayerPerSprite(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    engine::Screen::SetOverride(1920, 1080);
    engine::CountingRenderBackend backend(1920, 1080);
    engine::Scene scene("Bench", 0);
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.IsMain = true;
    camera.SetOrthographicSize(30.0f);
    engine::Sprite wall, rock;
    wall.Texture = "Wall.png";
    rock.Texture = "Rock.png";
    wall.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    rock.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& o = scene.CreateObject("S");
        o.SetPosition({static_cast<float>(i % 100) * 0.5f - 25.0f, static_cast<float>(i / 100) * 0.5f - 25.0f});
        auto& r = o.AddComponent<engine::SpriteRenderer>(i % 4 == 0 ? &rock : &wall);
        r.SetSortingOrder(i % 4 == 0 ? 1 : 0);
    }
    engine::RenderSystem system;
    int quads = 0;
    const double begin = benchtime::CpuMs();
    for (auto _ : state) {
        backend.BeginFrame({0, 0, 0, 1});
        system.Draw(backend);
        backend.EndFrame();
        quads = backend.Quads();
    }
    const double ms = benchtime::CpuMs() - begin;
    const double perSpriteUs = quads > 0 ? ms * 1000.0 / (static_cast<double>(quads) * static_cast<double>(state.iterations())) : 0.0;
    Figure(state, "cpu_us_per_sprite", perSpriteUs, SpriteBudgetUs);
    state.counters["sprites_drawn"] = quads;
    engine::Screen::ClearOverride();
}

// Start-up as a player sees it: the built game in a window (a display must be there, Xvfb will do), timed on the
// wall clock from the launch to the menu's first frame shown in the window and from Play (the menu's switch
// starting) to the run's first playable frame (the switch completed), read from the log as it is written.
double SecondsSince(benchtime::Clock::time_point since) { return std::chrono::duration<double>(benchtime::Clock::now() - since).count(); }

void BM_WindowedStartup(benchmark::State& state)
{
    for (auto _ : state) {
        testsupport::TempDir dir;
        const std::filesystem::path data = dir.Path() / "data";
        std::filesystem::create_directories(data);
        const std::string command = std::string("\"") + DURNHOLD_EXECUTABLE + "\" --content \"" DURNHOLD_SOURCE_DIR "/content\" --size 1920x1080 "
                                    "--input-script \"" DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input\" --frames 700 --seed 7 --data-dir \""
                                    + data.string() + "\" >/dev/null 2>&1 &";
        const auto launched = benchtime::Clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game could not be launched");
            return;
        }
        double menu = -1.0, play = -1.0, playable = -1.0;
        while (SecondsSince(launched) < 60.0 && playable < 0.0) {
            std::ifstream in(data / "durnhold.log");
            const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const double now = SecondsSince(launched);
            if (menu < 0.0 && log.find("First frame of scene \"Menu\" shown") != std::string::npos)
                menu = now;
            if (play < 0.0 && log.find("Scene switch from Menu to Game started") != std::string::npos)
                play = now;
            if (playable < 0.0 && log.find("Scene switch to Game completed") != std::string::npos)
                playable = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Figure(state, "window_start_to_menu_ms", menu * 1000.0, StartToMenuBudgetMs);
        Figure(state, "window_play_to_playable_ms", play >= 0.0 && playable >= 0.0 ? (playable - play) * 1000.0 : -1.0, PlayToPlayableBudgetMs);
        // The game runs out its frames and quits by itself; wait for it so its folder can go.
        while (SecondsSince(launched) < 60.0) {
            std::ifstream in(data / "durnhold.log");
            const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (log.find("Durnhold stopped after") != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("BM_NightDefenceRun", BM_NightDefenceRun)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DrawLayerPerSprite", BM_DrawLayerPerSprite)->Arg(10000)->Unit(benchmark::kMillisecond);
    // Only where a display is: under Xvfb, `xvfb-run -s "-screen 0 1920x1080x24" build/release/bench/bench_run`.
    if (std::getenv("DISPLAY"))
        benchmark::RegisterBenchmark("BM_WindowedStartup", BM_WindowedStartup)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
