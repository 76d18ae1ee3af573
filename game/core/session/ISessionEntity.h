#pragma once
// The contract of a run service: started by the session registry, ready when it calls back, ticked while
// the run is up, ended when its scene goes away.
#include <functional>

namespace durnhold {

using Callback = std::function<void()>;

class ISessionEntity {
public:
    virtual ~ISessionEntity() = default;
    virtual bool IsInited() const = 0;
    // The service calls callBack exactly once when it is ready, at once or frames later.
    virtual void Init(Callback callBack) = 0;
    virtual void PostInit() = 0;
    virtual void Deinit(Callback callback) = 0;
    virtual void Tick() = 0;
};

} // namespace durnhold
