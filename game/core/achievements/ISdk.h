#pragma once
// A back end of achievements and statistics (a store's service, or the local one). Its optional facets,
// ISdkAchievements and ISdkStats, are found on the same object by type test.
#include <functional>
#include <string>

namespace durnhold {

class SdkController;

class ISdk {
public:
    virtual ~ISdk() = default;
    virtual bool Init(SdkController* parent, std::function<void()> onRequestReceived) = 0;
    virtual std::string Nickname() = 0;
    virtual std::string ID() = 0;
    virtual void Update() = 0;
    virtual void Destroy() = 0;
    virtual void Quit() = 0;
};

} // namespace durnhold
