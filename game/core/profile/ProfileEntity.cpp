/*
 * Changes one profile's progress in memory and raises events for the values that others watch;
 * nothing here writes a save file. The tutorial, note and turret lists work as sets, so adding an
 * entry twice leaves them unchanged. Notes and turrets also feed achievement statistics through
 * SdkController, while the handheld flag goes to PreferencesGeneric and is shared by all profiles.
 */
#include "game/core/profile/ProfileEntity.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "game/core/achievements/AchievementSettings.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/data/IdentifiableBalanceObject.h"
#include "game/core/preferences/PreferencesGeneric.h"

namespace durnhold {
namespace {
bool Holds(const std::vector<std::string>& list, std::string_view value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

std::shared_ptr<ProfileEntity> ProfileEntity::Factory::Create(const std::string& name, int id)
{
    auto profile = std::make_shared<ProfileEntity>(name, id);
    SdkController::Prewarm();
    return profile;
}

void ProfileEntity::AdjustDust(int count)
{
    // count is a signed change, and listeners get the new total: 10 adjusted by -3 raises 7.
    DustQuantity += count;
    OnChangeDustQuantity.Raise(DustQuantity);
}

void ProfileEntity::AdjustKey()
{
    KeyQuantity += 1;
    OnChangeKeyQuantity.Raise(KeyQuantity);
}

void ProfileEntity::SaveTutorial(const IdentifiableBalanceObject* asset)
{
    if (asset && !Holds(Tutorials, asset->Id()))
        Tutorials.push_back(asset->Id());
}

bool ProfileEntity::HasRelic(const engine::assets::Asset* bluePrint) const
{
    // Relics are matched by asset name, so renaming an asset makes entries in existing saves miss
    // it.
    return bluePrint && Holds(LockedGenerationRelics, bluePrint->AssetName());
}

void ProfileEntity::AddLastNoteKey(const std::string& key)
{
    // Returning early keeps the statistic at one increase per distinct note.
    if (Holds(LastNoteKeys, key))
        return;
    LastNoteKeys.push_back(key);
    if (const AchievementSettings* settings = SdkController::AchievementSetting(); settings && settings->StatStoryRoom)
        SdkController::StatIncrease(settings->StatStoryRoom);
}

void ProfileEntity::SaveTurretFound(const engine::assets::Asset* turret)
{
    if (!turret)
        return;
    const std::string name = turret->AssetName();
    if (!Holds(TurretsFound, name))
        TurretsFound.push_back(name);
    const AchievementSettings* settings = SdkController::AchievementSetting();
    // With a TurretsCount of 5, four distinct turrets leave the statistic alone and the fifth
    // raises it.
    if (settings && static_cast<long long>(TurretsFound.size()) >= settings->TurretsCount)
        SdkController::StatIncrease(settings->StatTurretFound);
}

void ProfileEntity::ChangeSteamDeckData(bool isSteamDeck)
{
    SetIsSteamDeck(isSteamDeck);
    OnChangeSteamDeckInfo.Raise(isSteamDeck);
}

bool ProfileEntity::IsSteamDeck() { return PreferencesGeneric::HasKey(SteamDeckKey) && PreferencesGeneric::GetInt(SteamDeckKey) == 1; }

void ProfileEntity::SetIsSteamDeck(bool value) { PreferencesGeneric::SetInt(SteamDeckKey, value ? 1 : 0); }

} // namespace durnhold
