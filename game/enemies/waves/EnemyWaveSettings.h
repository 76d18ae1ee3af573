#pragma once
// The night waves of one difficulty: the script of each day (the last one for every later day), the
// statistic raised per removed enemy, the rise of the damage tier and the distance rule that clears a wave
// whose enemies all stay far from the hero.
#include <vector>

#include "game/core/achievements/Stat.h"
#include "game/core/data/BalanceObject.h"
#include "game/enemies/waves/WaveSetting.h"

namespace durnhold {

class EnemyWaveSettings : public BalanceObject {
public:
    DURN_ASSET(EnemyWaveSettings)

    std::vector<WaveSetting*> Waves;
    Stat* StatEnemyDefeated = nullptr;
    float SecondsForEvolutionTier = 0.0f;           // s of wave time per damage tier; 0 or less: it never rises
    float MaxDistanceForEnemiesToDefeatWave = 0.0f; // world units
    float TimeForEnemiesToDefeatWave = 0.0f;        // s between the distance checks (whole seconds count)

    // The script of the day: entry day, the last one for every later day; none for an empty list.
    WaveSetting* WaveOf(int day) const
    {
        if (Waves.empty())
            return nullptr;
        const std::size_t last = Waves.size() - 1;
        return Waves[day >= 0 && static_cast<std::size_t>(day) < last ? static_cast<std::size_t>(day) : last];
    }

    template <class V>
    void Describe(V& v)
    {
        v("Waves", Waves);
        v("StatEnemyDefeated", StatEnemyDefeated);
        v("SecondsForEvolutionTier", SecondsForEvolutionTier);
        v("MaxDistanceForEnemiesToDefeatWave", MaxDistanceForEnemiesToDefeatWave);
        v("TimeForEnemiesToDefeatWave", TimeForEnemiesToDefeatWave);
    }
};

} // namespace durnhold
