#pragma once
// The preference back end of this platform: the engine's own key-value preference store, always loaded.
#include "game/core/preferences/IPreferencesStrategy.h"

namespace durnhold {

class PreferencesDefaultStrategy final : public IPreferencesStrategy {
public:
    // Installs a new default strategy in the facade; the engine runs it once the first scene has loaded.
    static void Init();

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    int GetInt(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    void Save() override;
    void Load() override {}
    bool IsReady() override { return true; }
};

} // namespace durnhold
