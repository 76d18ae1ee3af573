/*
 * Forwards the preference calls to the engine's main store and holds no state of its own. Init
 * puts an instance behind the PreferencesGeneric facade, which then owns it.
 */
#include "game/core/preferences/PreferencesDefaultStrategy.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/preferences/PreferencesGeneric.h"

namespace durnhold {

void PreferencesDefaultStrategy::Init()
{
    engine::Logger::Info("Using 'Default' version of 'IPreferencesStrategy' implementation.");
    // A second call replaces the earlier strategy without losing values, since they live in the
    // engine's store.
    PreferencesGeneric::Install(std::make_unique<PreferencesDefaultStrategy>());
}

void PreferencesDefaultStrategy::SetString(std::string_view key, std::string_view value) { engine::PreferenceStore::Main().SetString(key, value); }
void PreferencesDefaultStrategy::SetInt(std::string_view key, int value) { engine::PreferenceStore::Main().SetInt(key, value); }
std::string PreferencesDefaultStrategy::GetString(std::string_view key, std::string_view defaultValue)
{
    return engine::PreferenceStore::Main().GetString(key, defaultValue);
}
// A missing key reads as 0, just like a stored 0; HasKey tells the two apart.
int PreferencesDefaultStrategy::GetInt(std::string_view key) { return engine::PreferenceStore::Main().GetInt(key, 0); }
bool PreferencesDefaultStrategy::HasKey(std::string_view key) { return engine::PreferenceStore::Main().HasKey(key); }
void PreferencesDefaultStrategy::Save() { engine::PreferenceStore::Main().Save(); }

} // namespace durnhold
