/*
 * Both calls pass the one list stored at construction, so Dispose needs no bookkeeping of its own;
 * the injector is held by reference and must outlive the handler.
 */
#include "game/hero/AbilityRegisterHandler.h"

#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

AbilityRegisterHandler::AbilityRegisterHandler(std::vector<ITalentContainer*> talentContainers, TalentInjector& talentInjector)
    : m_TalentContainers(std::move(talentContainers)), m_TalentInjector(talentInjector)
{
}

void AbilityRegisterHandler::Initialize() { m_TalentInjector.ImplementContainers(m_TalentContainers); }

void AbilityRegisterHandler::Dispose() { m_TalentInjector.RemoveContainers(m_TalentContainers); }

} // namespace durnhold
