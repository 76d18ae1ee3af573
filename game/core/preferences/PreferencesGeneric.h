#pragma once
// The game's way to small settings kept outside the save files (volumes, the handheld layout, windows shown
// once): every call goes to the installed back end. Until one is installed, after the first scene has
// loaded, writes are dropped, reads answer absent and IsReady is false.
#include <memory>
#include <string>
#include <string_view>

#include "game/core/preferences/IPreferencesStrategy.h"

namespace durnhold {

class PreferencesGeneric {
public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key);
    static bool HasKey(std::string_view key);
    static void Save();
    static void Load();
    static bool IsReady();

    static void Install(std::unique_ptr<IPreferencesStrategy> strategy);
    static IPreferencesStrategy* Strategy() { return s_Strategy.get(); }
    static void ResetForTests();

private:
    static inline std::unique_ptr<IPreferencesStrategy> s_Strategy;
};

} // namespace durnhold
