/*
 * Starts a wave script when the scrap provider reports the wanted relic, then changes the
 * end-of-game settings once the script is through. OnStarted makes the stop source whose token
 * each run carries, and OnDestroyed stops the runs through it. Runs are detached and may overlap;
 * m_Runs counts starts, not finishes.
 */
#include "game/enemies/waves/ScrapWaveTrigger.h"

#include <exception>

#include "engine/async/TaskCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/core/log/Log.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/boss/BossEndWaves.h"
#include "game/enemies/boss/IBossSpider.h"
#include "game/wall/scrap/ScrapProvider.h"

namespace durnhold {

void ScrapWaveTrigger::Inject(ScrapProvider* provider, IBossSpider* spider, FoeEntity* foe)
{
    m_Provider = provider;
    m_Spider = spider;
    m_Foe = foe;
}

void ScrapWaveTrigger::OnStarted()
{
    if (m_Provider)
        m_Scrap = m_Provider->OnScrapRelic.AddScoped([this](const DraggingRelicDescription* relic) { OnScrapRelic(relic); });
    m_Token = std::stop_source();
}

void ScrapWaveTrigger::OnDestroyed()
{
    m_Scrap.Disconnect();
    if (m_Token.stop_possible())
        m_Token.request_stop();
}

void ScrapWaveTrigger::OnScrapRelic(const DraggingRelicDescription* relic)
{
    // Relics are matched by asset name, not by pointer.
    if (!relic || !WaveRelic || !Wave || !m_Foe || relic->AssetName() != WaveRelic->AssetName())
        return;
    // Nothing awaits this task, so Run logs a script's failure itself.
    Run(*this, *Wave, m_Token.get_token()).Forget();
}

engine::async::Task<void> ScrapWaveTrigger::Run(ScrapWaveTrigger& self, WaveSetting& wave, std::stop_token token)
{
    ++self.m_Runs;
    try {
        co_await self.m_Foe->RunScript(wave, token);
    } catch (const engine::async::TaskCanceled&) {
        // A cancellation is passed on and not logged as a failed wave.
        throw;
    } catch (const std::exception& e) {
        Log::e("[ScrapWaveTrigger] " + wave.AssetPath() + ": the relic wave failed: " + e.what());
        co_return;
    }
    // A stop can also complete the script without an exception, so a normal return does not prove
    // that its steps all ran.
    if (token.stop_requested())
        co_return;
    if (self.m_Spider)
        self.m_Spider->SetShowingDeathScreen(false);
    if (auto* end = self.OwnerScene().FindFirst<BossEndWaves>(true))
        end->SetCanSpawning(true);
}

} // namespace durnhold
