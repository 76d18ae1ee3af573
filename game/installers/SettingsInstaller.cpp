#include "game/installers/SettingsInstaller.h"

#include <string>

#include "engine/di/Container.h"
#include "game/abilities/drill/DrillDescription.h"
#include "game/abilities/hoover/ResourceHooverDescription.h"
#include "game/abilities/wallet/PlayerWalletDescription.h"
#include "game/core/log/Log.h"
#include "game/hero/PlayerDescription.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/installers/SettingsContainer.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {
namespace {
// The member, or (with one line naming the file and field) an empty one for the process: the run comes up
// without what it describes instead of not at all.
// The hero description's tool description as its tool's type, or (with a warning naming the file and field)
// an empty one for the process: the tool then works with the defaults.
template <class T, class Field>
T& Tool(const PlayerDescription& player, Field* field, const char* name)
{
    if (auto* typed = dynamic_cast<T*>(field))
        return *typed;
    // A missing hero description has been reported already.
    if (!player.AssetPath().empty())
        Log::w(player.AssetPath() + ": field '" + name + "': " + (field ? "not a " : "missing, expected a ") + std::string(T::StaticTypeName)
           + "; the tool works with the defaults");
    static T empty; // no registry holds it
    return empty;
}

template <class T>
T& Member(const SettingsContainer* settings, T* SettingsContainer::*member, const char* field, const char* without)
{
    if (settings && settings->*member)
        return *(settings->*member);
    Log::e((settings ? settings->AssetPath() + ": field '" + field + "'" : std::string("SettingsInstaller: field 'Settings'"))
           + ": missing, " + without);
    static T empty; // no registry holds it
    return empty;
}
} // namespace

void SettingsInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    static SettingsContainer emptySettings; // no registry holds it
    if (!Settings)
        Log::e("SettingsInstaller: field 'Settings': missing, the run comes up with empty settings");
    container.Bind<SettingsContainer>().FromExisting(Settings ? Settings : &emptySettings);

    PlayerDescription& player = Member(Settings, &SettingsContainer::PlayerDescription, "PlayerDescription", "the run has no hero");
    container.Bind<PlayerDescription>().FromExisting(&player);
    container.Bind<DifficultyContainer>().FromExisting(
        &Member(Settings, &SettingsContainer::DifficultyContainer, "DifficultyContainer", "every difficulty plays empty settings"));
    container.Bind<WorldDescription>().FromExisting(&Member(Settings, &SettingsContainer::World, "World", "the run has an empty wall"));
    container.Bind<TalentTreeDescription>().FromExisting(
        &Member(Settings, &SettingsContainer::TalentTreeDescription, "TalentTreeDescription", "the run has no talents"));

    container.Bind<CursorSettings>().FromExisting(
        &Member(Settings, &SettingsContainer::CursorSettings, "CursorSettings", "the cursor has no look"));
    container.Bind<SpiderDescription>().FromExisting(
        &Member(Settings, &SettingsContainer::SpiderDescription, "SpiderDescription", "the run has no Spider"));
    container.Bind<TurretSettings>().FromExisting(
        &Member(Settings, &SettingsContainer::TurretSettings, "TurretSettings", "the Spider has no turrets"));
    container.Bind<WeatherSetting>().FromExisting(
        &Member(Settings, &SettingsContainer::WeatherSetting, "WeatherSetting", "the weather changes with the default timing"));
    container.Bind<DungeonEntranceBlockerSetting>().FromExisting(&Member(
        Settings, &SettingsContainer::DungeonEntranceBlockerSetting, "DungeonEntranceBlockerSetting", "the cave entrances get no blockers"));

    container.Bind<DrillDescription>().FromExisting(&Tool<DrillDescription>(player, player.DrillDescription, "DrillDescription"));
    container.Bind<ResourceHooverDescription>().FromExisting(
        &Tool<ResourceHooverDescription>(player, player.ResourceHoover, "ResourceHoover"));
    container.Bind<PlayerWalletDescription>().FromExisting(
        &Tool<PlayerWalletDescription>(player, player.WalletDescription, "WalletDescription"));

    // The replicators' settings and the run's resource kinds; without them the replicators stay out of reach.
    if (Settings && Settings->ReplicatorAbilityDescription)
        container.Bind<ReplicatorAbilityDescription>().FromExisting(Settings->ReplicatorAbilityDescription);
    else if (Settings)
        Log::w(Settings->AssetPath() + ": field 'ReplicatorAbilityDescription': missing, the construction window never opens");
    if (Settings && Settings->ResourceSettings)
        container.Bind<ResourceSettings>().FromExisting(Settings->ResourceSettings);
    else if (Settings)
        Log::w(Settings->AssetPath() + ": field 'ResourceSettings': missing, the combine replicators pay nothing");

    // The hero's ability descriptions last, in list order.
    for (AbilityDescription* ability : player.AbilitiesDescriptions)
        if (ability)
            container.Bind<AbilityDescription>().FromExisting(ability);
}

} // namespace durnhold
