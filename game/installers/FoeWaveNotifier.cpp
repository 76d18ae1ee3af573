/*
 * Relays the roster's event through a lambda holding this, which m_FromRoster disconnects on
 * destruction.
 */
#include "game/installers/FoeWaveNotifier.h"

#include "game/enemies/FoeEntity.h"

namespace durnhold {

FoeWaveNotifier::FoeWaveNotifier(FoeEntity& foe)
    : m_FromRoster(foe.OnWaveSpawned.AddScoped([this](bool started) { m_OnWaveSpawned(started); }))
{
}

} // namespace durnhold
