/*
 * Runs the steps of a wave script against the roster. The Handle methods are not coroutines
 * themselves: they check fields and draw random choices during the call, then return the task of a
 * helper, of another step or of a nested script. A missing field therefore throws from the call,
 * and inside InTurn that becomes the failure of the sequence's task. The token is handed down the
 * whole tree.
 */
#include "game/enemies/waves/WaveActions.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/async/Yield.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/waves/WaveSetting.h"

namespace durnhold::waves {
namespace {

// Each takes the roster first, so its task is bound to it.
engine::async::Task<void> Spawn(FoeEntity& foe, EnemyDescription* enemy, engine::Vec2 position, CancellationToken token)
{
    // The smallest normal float serves as the threshold, so a time scale of 0 counts as paused.
    // The token is first looked at in the delay below.
    while (engine::Time::TimeScale() <= std::numeric_limits<float>::min())
        co_await engine::async::Yield{};
    co_await engine::async::Delay(engine::Random::Global().Range(0.0f, static_cast<float>(SpawnEnemy::MaxSpread)), token.StopToken());
    // Both are tested after the wait, since a stop or a change of the roster may have come in the
    // meantime.
    if (!token.IsCancellationRequested() && foe.IsInited())
        foe.CreateEnemy(enemy, position, {}, nullptr);
}

// Counts scaled frame time down, as a routine timer does: a pause stands it still; a stop completes it.
engine::async::Task<void> CountDown(FoeEntity&, float seconds, CancellationToken token)
{
    // Repeated subtraction leaves rounding residue; without the slack, a leftover of 0.000004 s
    // would cost one more frame. A time of 0 or less completes without a yield.
    constexpr float Slack = 1e-5f;
    while (seconds > Slack && !token.IsCancellationRequested()) {
        co_await engine::async::Yield{};
        seconds -= engine::Time::DeltaTime();
    }
}

engine::async::Task<void> InTurn(FoeEntity& foe, const std::vector<std::unique_ptr<IWaveAction>>& actions, CancellationToken token)
{
    // The next Handle is called only after the previous task is done, so a random choice in a
    // later step is drawn when its turn comes.
    for (const auto& action : actions) {
        if (token.IsCancellationRequested())
            co_return;
        // An empty entry is skipped here, whereas Or fails when it draws one.
        if (action)
            co_await action->Handle(foe, token);
    }
}

engine::async::Task<void> Nothing(FoeEntity&) { co_return; }

} // namespace

engine::async::Task<void> SpawnEnemy::Handle(FoeEntity& foeEntity, CancellationToken token)
{
    if (!Enemy)
        throw std::invalid_argument(std::string(StaticTypeName) + ": field 'Enemy': missing, there is no kind to spawn");
    engine::Vec2 position;
    // Without a provider or a matching position the step completes with no enemy, and the script
    // goes on.
    if (!Position || !Position->TryGet(foeEntity.EnemySpawnPoints(), position))
        return Nothing(foeEntity);
    return Spawn(foeEntity, Enemy, position, token);
}

engine::async::Task<void> Wait::Handle(FoeEntity& foeEntity, CancellationToken token)
{
    // Recorded during the call, before the countdown takes its first frame.
    foeEntity.SetAwaitedSpawnWaveTime(static_cast<float>(Time));
    return CountDown(foeEntity, static_cast<float>(Time), token);
}

engine::async::Task<void> And::Handle(FoeEntity& foeEntity, CancellationToken token) { return InTurn(foeEntity, Actions, token); }

engine::async::Task<void> Or::Handle(FoeEntity& foeEntity, CancellationToken token)
{
    if (Actions.empty())
        throw std::invalid_argument("Actions.Waves.Logic.Or: field 'Actions': empty, there is nothing to choose");
    // The upper bound is exclusive: three actions give an index of 0, 1 or 2.
    const int index = engine::Random::Global().Range(0, static_cast<int>(Actions.size()));
    IWaveAction* action = Actions[static_cast<std::size_t>(index)].get();
    // Only the drawn entry is checked, so a gap in the list fails just those runs that hit it.
    if (!action)
        throw std::invalid_argument(std::string(StaticTypeName) + ": field 'Actions[" + std::to_string(index) + "]': missing");
    return action->Handle(foeEntity, token);
}

engine::async::Task<void> OrSettings::Handle(FoeEntity& foeEntity, CancellationToken token)
{
    if (Settings.empty())
        return Nothing(foeEntity);
    const int index = engine::Random::Global().Range(0, static_cast<int>(Settings.size()));
    WaveSetting* setting = Settings[static_cast<std::size_t>(index)];
    if (!setting)
        throw std::invalid_argument(std::string(StaticTypeName) + ": field 'Settings[" + std::to_string(index) + "]': missing");
    // The nested script runs through the roster under the same stop token, and this step is done
    // when that script is.
    return foeEntity.RunScript(*setting, token.StopToken());
}

} // namespace durnhold::waves
