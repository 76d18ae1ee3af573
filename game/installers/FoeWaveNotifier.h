#pragma once
// The enemy roster's wave notice as the floors below it hear it (the Spider's camera picks its battle view by
// it): raised again, with the roster's flag, whenever the roster raises its own.
#include "engine/core/Event.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/IWaveNotifier.h"

namespace durnhold {

class FoeEntity;

class FoeWaveNotifier final : public IWaveNotifier {
public:
    explicit FoeWaveNotifier(FoeEntity& foe);
    engine::Event<bool>& OnWaveSpawned() override { return m_OnWaveSpawned; }

private:
    engine::Event<bool> m_OnWaveSpawned;
    engine::ScopedConnection m_FromRoster; // goes first, before the event it raises
};

} // namespace durnhold
