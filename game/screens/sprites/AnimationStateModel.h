#pragma once
// Sprite lists per animation state for the sprite-state player: each state's sprites and the length of one
// pass through them. Designer data.
#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/render/Sprite.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

enum class AnimationState { Idle = 0, Walk = 1, Attack = 2, Landing = 3, LandingEnd = 4, Death = 5 };

} // namespace durnhold

namespace engine::assets {
template <>
struct EnumNames<durnhold::AnimationState> {
    static constexpr std::array<std::string_view, 6> Names{"Idle", "Walk", "Attack", "Landing", "LandingEnd", "Death"};
};
} // namespace engine::assets

namespace durnhold {

class AnimationStateModel : public BalanceObject {
public:
    DURN_ASSET(AnimationStateModel)

    struct Animation {
        AnimationState State = AnimationState::Idle;
        float TimeToShow = 1.0f; // s for one pass through the sprites
        std::vector<const engine::Sprite*> Sprites;

        template <class V>
        void Describe(V& v)
        {
            v("State", State);
            v("TimeToShow", TimeToShow);
            v("Sprites", Sprites);
        }
    };

    std::vector<Animation> Animations;

    // The first animation of the state: a copy of its sprites and TimeToShow / their count; none: an empty
    // list and 0.
    void GetAnimationData(AnimationState state, std::vector<const engine::Sprite*>& sprites, float& deltaTime) const;

    template <class V>
    void Describe(V& v)
    {
        v("Animations", Animations);
    }
};

} // namespace durnhold
