#pragma once
// The life cycle every platform service provider follows: initialised when its slot is set up, updated
// every frame and shut down when the application quits, all by the one PlatformProviderUpdater.

namespace durnhold {

class IPlatformProvider {
public:
    virtual ~IPlatformProvider() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual void Shutdown() = 0;
};

} // namespace durnhold
