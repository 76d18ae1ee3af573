/*
 * Answers which settings a difficulty plays, from a list checked at load and turned into a map at
 * the first lookup. ReadFields only reports duplicates and leaves them in the list; Difficulties
 * drops them while filling the map. The lookup falls back from the asked entry to Normal, then to
 * empty settings, so callers always get a reference.
 */
#include "game/core/difficulty/DifficultyContainer.h"

#include <algorithm>
#include <string>

#include "game/core/log/Log.h"

namespace durnhold {
namespace {
// The range check comes before the cast to size_t, where a negative number would become a huge
// index.
std::string DifficultyName(Difficulty difficulty)
{
    const int value = static_cast<int>(difficulty);
    if (!IsDifficulty(value))
        return std::to_string(value);
    return std::string(engine::assets::EnumNames<Difficulty>::Names[static_cast<size_t>(value)]);
}
} // namespace

void DifficultyContainer::ReadFields(engine::assets::FieldReader& reader)
{
    Describe(reader);
    std::vector<Difficulty> seen;
    for (size_t i = 0; i < DifficultiesDatas.size(); ++i) {
        const Difficulty difficulty = DifficultiesDatas[i].Difficulty;
        if (std::find(seen.begin(), seen.end(), difficulty) != seen.end())
            reader.Error("DifficultiesDatas[" + std::to_string(i) + "].Difficulty",
                         "a second entry for " + DifficultyName(difficulty) + "; the first one is kept");
        else
            seen.push_back(difficulty);
    }
}

const std::map<Difficulty, SettingsData>& DifficultyContainer::Difficulties() const
{
    if (InternalDifficulties.empty())
        for (const DifficultyData& entry : DifficultiesDatas)
            InternalDifficulties.emplace(entry.Difficulty, entry.Data); // emplace keeps the first
    return InternalDifficulties;
}

const SettingsData& DifficultyContainer::operator[](Difficulty difficulty) const
{
    const auto& map = Difficulties();
    if (auto found = map.find(difficulty); found != map.end())
        return found->second;
    const int value = static_cast<int>(difficulty);
    // The number is remembered so that repeated lookups of one missing difficulty log a single
    // line.
    if (std::find(m_ReportedMissing.begin(), m_ReportedMissing.end(), value) == m_ReportedMissing.end()) {
        m_ReportedMissing.push_back(value);
        Log::e(AssetPath() + ": field 'DifficultiesDatas': no entry for the difficulty " + DifficultyName(difficulty)
               + "; the Normal entry is played");
    }
    if (auto normal = map.find(Difficulty::Normal); normal != map.end())
        return normal->second;
    // Static because a reference is returned; both its pointers are null.
    static const SettingsData empty;
    return empty;
}

} // namespace durnhold
