#pragma once
// A back end of the preference facade: where small settings outside the save files live on a platform.
#include <string>
#include <string_view>

namespace durnhold {

class IPreferencesStrategy {
public:
    virtual ~IPreferencesStrategy() = default;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual int GetInt(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual bool IsReady() = 0;
};

} // namespace durnhold
