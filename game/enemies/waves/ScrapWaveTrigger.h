#pragma once
// Runs a last wave script whenever a given relic is handed in at the Spider; once a run of it has finished
// its steps, the Spider's destruction no longer opens the death screen and the end-game tentacle may come.
#include <stop_token>

#include "engine/assets/Describable.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/worldgen/loot/DraggingRelicDescription.h" // complete: the field list resolves references by type

namespace durnhold {

class FoeEntity;
class IBossSpider;
class ScrapProvider;

class ScrapWaveTrigger final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ScrapWaveTrigger)

    DraggingRelicDescription* WaveRelic = nullptr; // the relic whose scrapping starts the wave
    WaveSetting* Wave = nullptr;                   // the script

    template <class V>
    void Describe(V& v)
    {
        v("WaveRelic", WaveRelic);
        v("Wave", Wave);
    }

    void Inject(ScrapProvider* provider, IBossSpider* spider, FoeEntity* foe);
    void OnScrapRelic(const DraggingRelicDescription* relic);
    int Runs() const { return m_Runs; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static engine::async::Task<void> Run(ScrapWaveTrigger& self, WaveSetting& wave, std::stop_token token);

    ScrapProvider* m_Provider = nullptr;
    IBossSpider* m_Spider = nullptr;
    FoeEntity* m_Foe = nullptr;
    engine::ScopedConnection m_Scrap;
    std::stop_source m_Token{std::nostopstate};
    int m_Runs = 0;
};

} // namespace durnhold
