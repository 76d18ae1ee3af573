#pragma once
// One per scene container: hands the run services its container can see (the project's clock first, then the
// scene's own in binding order) to the session registry when the scene is set up, and takes them back when
// the scene's container is disposed.
#include <vector>

#include "engine/di/Lifecycle.h"
#include "game/core/session/ISessionEntity.h"

namespace durnhold {

class SessionEntitiesInitable;

class SessionEntitiesRegisterHandler : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    SessionEntitiesRegisterHandler(std::vector<ISessionEntity*> entities, SessionEntitiesInitable& initableContainer);

    void Initialize() override;
    void Dispose() override;

    const std::vector<ISessionEntity*>& Entities() const { return m_Entities; }

private:
    std::vector<ISessionEntity*> m_Entities;
    SessionEntitiesInitable& m_InitableContainer;
};

} // namespace durnhold
