/*
 * Routes each static call to the one installed strategy, held in a process-wide pointer that is
 * checked first. Install must come before any write that has to last, because a write made without
 * a strategy is not queued for later.
 */
#include "game/core/preferences/PreferencesGeneric.h"

#include "game/core/preferences/IPreferencesStrategy.h"

namespace durnhold {

void PreferencesGeneric::SetString(std::string_view key, std::string_view value)
{
    if (s_Strategy)
        s_Strategy->SetString(key, value);
}

void PreferencesGeneric::SetInt(std::string_view key, int value)
{
    if (s_Strategy)
        s_Strategy->SetInt(key, value);
}

std::string PreferencesGeneric::GetString(std::string_view key, std::string_view defaultValue)
{
    return s_Strategy ? s_Strategy->GetString(key, defaultValue) : std::string(defaultValue);
}

int PreferencesGeneric::GetInt(std::string_view key) { return s_Strategy ? s_Strategy->GetInt(key) : 0; }

bool PreferencesGeneric::HasKey(std::string_view key) { return s_Strategy && s_Strategy->HasKey(key); }

void PreferencesGeneric::Save()
{
    if (s_Strategy)
        s_Strategy->Save();
}

void PreferencesGeneric::Load()
{
    if (s_Strategy)
        s_Strategy->Load();
}

bool PreferencesGeneric::IsReady() { return s_Strategy && s_Strategy->IsReady(); }

// The previous strategy is destroyed here without a Save, and a pointer to it taken earlier from
// Strategy() dangles afterwards.
void PreferencesGeneric::Install(std::unique_ptr<IPreferencesStrategy> strategy) { s_Strategy = std::move(strategy); }

void PreferencesGeneric::ResetForTests() { s_Strategy.reset(); }

} // namespace durnhold
