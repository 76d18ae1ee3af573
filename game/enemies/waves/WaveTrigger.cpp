/*
 * Matches a crossing against the entries by the addresses of its two tiers and starts each match
 * as a detached script. m_Run runs parallel to Waves and remembers what has started; m_Token
 * reaches the scripts still running.
 */
#include "game/enemies/waves/WaveTrigger.h"

#include <exception>
#include <string>

#include "engine/async/TaskCanceled.h"
#include "game/core/log/Log.h"
#include "game/enemies/FoeEntity.h"

namespace durnhold {
namespace {

// Bound to the roster and the trigger's token; a failure is logged with the script's name.
engine::async::Task<void> RunLogged(FoeEntity& foe, WaveSetting& wave, std::stop_token token)
{
    try {
        co_await foe.RunScript(wave, token);
    } catch (const engine::async::TaskCanceled&) {
        // A stop is no failure, so it passes on without a log line.
        throw;
    } catch (const std::exception& e) {
        Log::e("[WaveTrigger] " + wave.AssetPath() + ": the wave failed: " + e.what());
    }
}

} // namespace

void WaveTrigger::OnStarted()
{
    m_Run.assign(Waves.size(), false);
    // The member begins with no stop state, and tokens drawn from such a source can never be
    // stopped.
    m_Token = std::stop_source();
}

void WaveTrigger::OnDestroyed() { m_Token.request_stop(); }

void WaveTrigger::OnChangeTier(const TierDescription* from, const TierDescription* to)
{
    if (!Foe || Foe->SkipWaves())
        return;
    m_Run.resize(Waves.size(), false);
    for (std::size_t i = 0; i < Waves.size(); ++i) {
        const WaveData& entry = Waves[i];
        if (entry.From != from || entry.To != to)
            continue;
        // With entries 0 and 1 on the same crossing, the first crossing starts both and the second
        // ends at 0.
        if (m_Run[i])
            break;
        if (entry.Wave)
            RunLogged(*Foe, *entry.Wave, m_Token.get_token()).Forget();
        m_Run[i] = true;
    }
}

} // namespace durnhold
