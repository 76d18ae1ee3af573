// Drawing cost: a screen of sprites into the software back end. Prints sprites per millisecond beside the
// budget (a thousand sprites inside a 60 fps frame) and their ratio, and the draw calls of one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double BudgetSpritesPerMs = 1000.0 / (1000.0 / 60.0);

void BM_DrawScreenOfSprites(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    engine::Screen::SetOverride(1920, 1080);
    auto backend = engine::CreateSoftwareBackend(1920, 1080);
    engine::Scene scene("Bench", 0);
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.IsMain = true;
    camera.SetOrthographicSize(9.0f);
    engine::Sprite wall, rock;
    wall.Texture = "Wall.png";
    rock.Texture = "Rock.png";
    rock.PixelSize = {32, 24};
    wall.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    rock.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
    // A tile layer of walls with rocks on top: two pictures, sorted into two runs.
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& o = scene.CreateObject("S");
        o.SetPosition({static_cast<float>(i % 32) - 16.0f, static_cast<float>((i / 32) % 18) - 9.0f});
        auto& r = o.AddComponent<engine::SpriteRenderer>(i % 4 == 0 ? &rock : &wall);
        r.SetSortingOrder(i % 4 == 0 ? 1 : 0);
    }
    engine::RenderSystem system;
    int calls = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        backend->BeginFrame({0, 0, 0, 1});
        system.Draw(*backend);
        backend->EndFrame();
        calls = backend->DrawCalls();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    const double perMs = ms > 0.0 ? static_cast<double>(count) * static_cast<double>(state.iterations()) / ms : 0.0;
    state.counters["sprites_per_ms"] = perMs;
    state.counters["budget_sprites_per_ms"] = BudgetSpritesPerMs;
    state.counters["ratio_to_budget"] = perMs / BudgetSpritesPerMs;
    state.counters["draw_calls"] = calls;
    state.SetItemsProcessed(static_cast<int64_t>(count) * state.iterations());
    engine::Screen::ClearOverride();
}
BENCHMARK(BM_DrawScreenOfSprites)->Arg(576)->Arg(2304)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
