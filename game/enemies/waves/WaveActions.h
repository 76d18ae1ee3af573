#pragma once
// The steps of a wave script. Their type names carry their namespaces, as designers write them: the
// tutorial has steps of the same short names.
//   Actions.Waves.SpawnEnemy        one enemy of a kind at a position its provider picks
//   Actions.Waves.Wait              records the wait on the roster, then Time s of game time
//   Actions.Waves.Logic.And         its actions one after the other
//   Actions.Waves.Logic.Or          one of its actions, at random (an empty list fails)
//   Actions.Waves.Logic.OrSettings  the script of one of its settings, at random (an empty list does nothing)
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "game/enemies/EnemyDescription.h" // complete: the field lists resolve references by type
#include "game/enemies/waves/IEnemyPositionProvider.h"
#include "game/enemies/waves/IWaveAction.h"

namespace durnhold {
class WaveSetting;
}

#define DURN_WAVE_ACTION(Type, Name)                                                            \
public:                                                                                         \
    static constexpr std::string_view StaticTypeName = Name;                                    \
    std::string_view TypeName() const override { return StaticTypeName; }                      \
    void ReadFields(::engine::assets::FieldReader& reader) override { this->Describe(reader); }

namespace durnhold::waves {

class SpawnEnemy final : public IWaveAction {
    DURN_WAVE_ACTION(SpawnEnemy, "Actions.Waves.SpawnEnemy")
public:
    static constexpr double MaxSpread = 0.1; // s of real time, at most, before the enemy appears

    EnemyDescription* Enemy = nullptr;
    std::unique_ptr<IEnemyPositionProvider> Position;

    // No enemy is made while the game is paused; the position is the one picked at the start.
    engine::async::Task<void> Handle(FoeEntity& foeEntity, CancellationToken token) override;

    template <class V>
    void Describe(V& v)
    {
        v("Enemy", Enemy);
        v("Position", Position);
    }
};

class Wait final : public IWaveAction {
    DURN_WAVE_ACTION(Wait, "Actions.Waves.Wait")
public:
    int Time = 0; // s of game time: paused time does not count

    engine::async::Task<void> Handle(FoeEntity& foeEntity, CancellationToken token) override;

    template <class V>
    void Describe(V& v)
    {
        v("Time", Time);
    }
};

class And final : public IWaveAction {
    DURN_WAVE_ACTION(And, "Actions.Waves.Logic.And")
public:
    std::vector<std::unique_ptr<IWaveAction>> Actions;

    // A stop ends it before the next action; a failing action ends it with that failure.
    engine::async::Task<void> Handle(FoeEntity& foeEntity, CancellationToken token) override;

    template <class V>
    void Describe(V& v)
    {
        v("Actions", Actions);
    }
};

class Or final : public IWaveAction {
    DURN_WAVE_ACTION(Or, "Actions.Waves.Logic.Or")
public:
    std::vector<std::unique_ptr<IWaveAction>> Actions;

    engine::async::Task<void> Handle(FoeEntity& foeEntity, CancellationToken token) override;

    template <class V>
    void Describe(V& v)
    {
        v("Actions", Actions);
    }
};

class OrSettings final : public IWaveAction {
    DURN_WAVE_ACTION(OrSettings, "Actions.Waves.Logic.OrSettings")
public:
    std::vector<WaveSetting*> Settings;

    engine::async::Task<void> Handle(FoeEntity& foeEntity, CancellationToken token) override;

    template <class V>
    void Describe(V& v)
    {
        v("Settings", Settings);
    }
};

} // namespace durnhold::waves

#undef DURN_WAVE_ACTION
