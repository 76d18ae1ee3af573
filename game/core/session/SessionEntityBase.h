#pragma once
// The default run service: ready as soon as it is started, nothing to do per tick.
#include "game/core/session/ISessionEntity.h"

namespace durnhold {

class SessionEntityBase : public ISessionEntity {
public:
    bool IsInited() const override { return m_IsInited; }
    void Init(Callback callBack) override;
    void PostInit() override {}
    void Deinit(Callback callback) override;
    void Tick() override {}

protected:
    bool m_IsInited = false;
};

} // namespace durnhold
