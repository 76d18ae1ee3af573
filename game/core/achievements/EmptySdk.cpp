/*
 * Keeps the values of statistics and achievements in two maps that answer each read, and copies
 * changes to the preference store. Init fills the maps from the controller's AchievementSettings
 * and then reports back through the callback, so the controller must already hold its settings
 * when it calls Init.
 */
#include "game/core/achievements/EmptySdk.h"

#include "engine/storage/PreferenceStore.h"
#include "game/core/achievements/AchievementSettings.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/log/Log.h"

namespace durnhold {

std::unique_ptr<ISdk> EmptySdk::Creator::Create() const { return std::make_unique<EmptySdk>(); }

bool EmptySdk::Init(SdkController* controller, std::function<void()> onRequestReceived)
{
    Controller = controller;
    Settings = controller ? controller->Settings : nullptr;
    // The cache comes before the callback: the controller's callback checks conditions at once,
    // and those read the maps. An achievement with an empty And is unlocked inside this call,
    // which a later CreateCache would wipe.
    CreateCache();
    if (onRequestReceived)
        onRequestReceived();
    Log::i("EmptySdk inited");
    return true;
}

void EmptySdk::CreateCache()
{
    Stats.clear();
    Achievements.clear();
    const durnhold::AchievementSettings* settings = Controller ? Controller->AchievementSettings() : nullptr;
    // Without settings both maps stay empty, and reads then give 0 and false.
    if (!settings)
        return;
    for (const Stat* stat : settings->Stats)
        if (stat)
            Stats[stat] = 0;
    for (const Achievement* ach : settings->Achievements)
        if (ach)
            Achievements[ach] = false;
}

std::string EmptySdk::StatText(const Stat* stat) { return stat ? stat->AssetName() : std::string(); }

bool EmptySdk::AchievementGet(const Achievement* ach)
{
    auto it = Achievements.find(ach);
    return it != Achievements.end() && it->second;
}

void EmptySdk::AchievementSet(const Achievement* ach)
{
    if (!ach)
        return;
    Achievements[ach] = true;
    engine::PreferenceStore::Main().SetInt(PrefixAchievement + ach->AssetName(), 1);
}

void EmptySdk::AchievementsReset()
{
    // Rebuilt from the settings, so the loop below writes 0 for exactly the listed achievements.
    Achievements.clear();
    if (const durnhold::AchievementSettings* settings = Controller ? Controller->AchievementSettings() : nullptr)
        for (const Achievement* ach : settings->Achievements)
            if (ach)
                Achievements[ach] = false;
    for (const auto& [ach, unlocked] : Achievements)
        engine::PreferenceStore::Main().SetInt(PrefixAchievement + ach->AssetName(), 0);
}

int EmptySdk::StatGet(const Stat* stat)
{
    // A lookup with find adds no entry for an unknown statistic. Null is never a key, so it reads
    // as 0.
    auto it = Stats.find(stat);
    return it == Stats.end() ? 0 : it->second;
}

void EmptySdk::StatSet(const Stat* stat, int value)
{
    if (!stat)
        return;
    Stats[stat] = value;
    engine::PreferenceStore::Main().SetInt(PrefixStat + StatText(stat), value);
}

void EmptySdk::StatsStore()
{
    // StatSet has already written each value it changed; this also writes the zeros of statistics
    // not yet raised.
    for (const auto& [stat, value] : Stats)
        engine::PreferenceStore::Main().SetInt(PrefixStat + StatText(stat), value);
}

void EmptySdk::StatsReset()
{
    Stats.clear();
    if (const durnhold::AchievementSettings* settings = Controller ? Controller->AchievementSettings() : nullptr)
        for (const Stat* stat : settings->Stats)
            if (stat)
                Stats[stat] = 0;
    for (const auto& [stat, value] : Stats)
        engine::PreferenceStore::Main().SetInt(PrefixStat + StatText(stat), 0);
}

} // namespace durnhold
