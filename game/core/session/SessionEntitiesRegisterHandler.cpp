/*
 * Passes one list of run services to the registry on Initialize and the same list on Dispose, so
 * both calls name the same services. The pointers are not owned, and the registry has to outlive
 * this object.
 */
#include "game/core/session/SessionEntitiesRegisterHandler.h"

#include "game/core/session/SessionEntitiesInitable.h"

namespace durnhold {

SessionEntitiesRegisterHandler::SessionEntitiesRegisterHandler(std::vector<ISessionEntity*> entities,
                                                               SessionEntitiesInitable& initableContainer)
    : m_Entities(std::move(entities)), m_InitableContainer(initableContainer)
{
}

void SessionEntitiesRegisterHandler::Initialize() { m_InitableContainer.ImplementEntity(std::vector<ISessionEntity*>(m_Entities)); }

void SessionEntitiesRegisterHandler::Dispose() { m_InitableContainer.RemoveEntity(std::vector<ISessionEntity*>(m_Entities)); }

} // namespace durnhold
