#pragma once
// Which enemy waves and which boss each difficulty plays: one entry per difficulty. The entries are checked
// when the asset loads (a second entry for a difficulty is reported and the first kept), and a lookup of a
// difficulty without an entry is reported once and answers the Normal entry, or empty settings without one.
#include <map>
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/core/profile/Difficulty.h"

namespace durnhold {

// The enemy roster and the boss read these as their own description types.
struct SettingsData {
    BalanceObject* WaveSettings = nullptr; // the enemy waves of the nights
    BalanceObject* BossSettings = nullptr; // the boss description

    template <class V>
    void Describe(V& v)
    {
        v("WaveSettings", WaveSettings);
        v("BossSettings", BossSettings);
    }
};

struct DifficultyData {
    durnhold::Difficulty Difficulty = durnhold::Difficulty::Normal;
    SettingsData Data;

    template <class V>
    void Describe(V& v)
    {
        v("Difficulty", Difficulty);
        v("Data", Data);
    }
};

class DifficultyContainer : public BalanceObject {
public:
    static constexpr std::string_view StaticTypeName = "DifficultyContainer";
    std::string_view TypeName() const override { return StaticTypeName; }
    void ReadFields(engine::assets::FieldReader& reader) override;

    std::vector<DifficultyData> DifficultiesDatas;

    template <class V>
    void Describe(V& v)
    {
        v("DifficultiesDatas", DifficultiesDatas);
    }

    const SettingsData& operator[](Difficulty difficulty) const;
    // Built from the entries at the first use; the first entry of a difficulty wins.
    const std::map<Difficulty, SettingsData>& Difficulties() const;

private:
    mutable std::map<Difficulty, SettingsData> InternalDifficulties;
    mutable std::vector<int> m_ReportedMissing; // difficulties (as numbers) already reported
};

} // namespace durnhold
