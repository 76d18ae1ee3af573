#pragma once
// The death of an enemy, normally a death step: its colliders go off and its death state on at once, the
// sound plays after AwaitedSoundPlay s and the enemy is destroyed AwaitedBetweenDestroy s after the start (or
// right after the sound when that comes later). The waits are real time and nothing stops them: once started
// the step always ends with the enemy destroyed.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/enemies/ai/IUnitAbility.h"

namespace durnhold {

class IUnitEntity;

class DestroySelfAbility : public IUnitAbility {
public:
    DURN_DESCRIBABLE(DestroySelfAbility)

    std::string AnimationTrigger = "Death";
    AudioClipContext ClipContext;
    float AwaitedBetweenDestroy = 0.5f; // s of real time from the start to the destruction
    float AwaitedSoundPlay = 0.0f;      // s of real time from the start to the sound

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("AnimationTrigger", AnimationTrigger);
        v("ClipContext", ClipContext);
        v("AwaitedBetweenDestroy", AwaitedBetweenDestroy);
        v("AwaitedSoundPlay", AwaitedSoundPlay);
    }

protected:
    static engine::async::Task<void> DestroySelf(IUnitEntity& unit, const DestroySelfAbility& self);
};

} // namespace durnhold
