// Saving and loading one full profile through the save repository, with every fsync of an atomic write.
// Budget: 16 ms, one frame at 60 frames per second. Without the background option a save runs on the
// main thread at a scene change, and the quit handler writes all three slots back to back; a save that
// fits in a frame is never seen as a hitch. Most of the wall time is the disk's flushes (compare the CPU
// column); with the designers' SaveOtherThread those run on the "Saving" thread.
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/storage/DataFolder.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/Saver.h"

namespace {

constexpr double BudgetMs = 16.0;

// A profile late in the game: every list as long as the content can make it.
std::shared_ptr<durnhold::ProfileEntity> FullProfile()
{
    auto p = std::make_shared<durnhold::ProfileEntity>("Player One", 0);
    p->DustQuantity = 123456;
    p->KeyQuantity = 12;
    auto fill = [](std::vector<std::string>& list, const char* prefix, int count) {
        for (int i = 0; i < count; ++i)
            list.push_back(std::string(prefix) + std::to_string(i));
    };
    fill(p->BoughtRelics, "shop-relic-", 60);
    fill(p->LastNoteKeys, "story/dialog/note-key-", 250);
    fill(p->StartDungeonNames, "StartRooms/Grid", 30);
    fill(p->Tutorials, "tutorial-", 50);
    fill(p->LockedGenerationRelics, "RelicDescription", 120);
    fill(p->MetashopDialogsReaded, "metashop-dialog-", 40);
    fill(p->TurretsFound, "Turret", 25);
    p->IsBossDeath = p->IsCoreFind = p->IsEndGame = true;
    p->CurrentDifficulty = durnhold::Difficulty::Hard;
    for (int i = 0; i < 20; ++i)
        p->Stats["stat-" + std::to_string(i)] = i * 17;
    return p;
}

struct Folder {
    Folder()
    {
        path = std::filesystem::temp_directory_path() / ("durnhold-bench-save-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::DataFolder::SetPath(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void Report(benchmark::State& state, double totalMs)
{
    const double ms = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0.0;
    state.counters["ms_per_op"] = ms;
    state.counters["budget_ms"] = BudgetMs;
    state.counters["ratio_to_budget"] = ms / BudgetMs;
}

void BM_SaveFullProfile(benchmark::State& state)
{
    Folder folder;
    durnhold::FileSettings settings;
    settings.File = {durnhold::SaveFileSettings{".sav", static_cast<engine::RecordFormat>(state.range(0))}};
    durnhold::Saver saver(&settings);
    durnhold::GameSave save(FullProfile());
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        saver.Save("0Player One", save);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    Report(state, totalMs);
    state.SetLabel(state.range(0) == 0 ? "binary, ms per save" : "JSON, ms per save");
}

void BM_LoadFullProfile(benchmark::State& state)
{
    Folder folder;
    durnhold::FileSettings settings;
    settings.File = {durnhold::SaveFileSettings{".sav", static_cast<engine::RecordFormat>(state.range(0))}};
    {
        durnhold::Saver writer(&settings);
        durnhold::GameSave save(FullProfile());
        writer.Save("0Player One", save);
    }
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        durnhold::Saver saver(&settings); // a cold cache, as at start-up
        auto record = saver.GetOrLoad("0Player One");
        benchmark::DoNotOptimize(record);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    Report(state, totalMs);
    state.SetLabel(state.range(0) == 0 ? "binary, ms per load" : "JSON, ms per load");
}

} // namespace

BENCHMARK(BM_SaveFullProfile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFullProfile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
