#pragma once
// The designer's description of an animator: parameters (floats, ints, bools, triggers), states with a name,
// a tag, frames and a length, and transitions between them, from a state or from any state, each with its
// conditions and an optional exit time. A state may carry behaviours, called when it is entered and left.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/StateMachineBehaviour.h"

namespace engine {


enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float Default = 0.0f; // bools and triggers: 0 is off

    template <class V>
    void Describe(V& v)
    {
        v("Name", Name);
        v("Type", Type);
        v("Default", Default);
    }
};

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f; // for Greater, Less, Equals, NotEqual

    template <class V>
    void Describe(V& v)
    {
        v("Parameter", Parameter);
        v("Mode", Mode);
        v("Threshold", Threshold);
    }
};

struct AnimatorTransition {
    std::string To;                          // state name
    std::vector<AnimatorCondition> Conditions; // all must hold
    bool HasExitTime = false;                 // also wait until the state has played this far
    float ExitTime = 1.0f;                    // fraction of the state's length

    template <class V>
    void Describe(V& v)
    {
        v("To", To);
        v("Conditions", Conditions);
        v("HasExitTime", HasExitTime);
        v("ExitTime", ExitTime);
    }
};

struct AnimatorState {
    std::string Name;
    std::string Tag;
    std::vector<Sprite*> Frames;   // shown in turn on the object's sprite renderer; none: the sprite stays
    float FrameRate = 12.0f;       // frames per second
    float Length = 1.0f;           // s, used when the state has no frames
    bool Loop = true;
    std::vector<AnimatorTransition> Transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> Behaviours; // each by its "$type"

    template <class V>
    void Describe(V& v)
    {
        v("Name", Name);
        v("Tag", Tag);
        v("Frames", Frames);
        v("FrameRate", FrameRate);
        v("Length", Length);
        v("Loop", Loop);
        v("Transitions", Transitions);
        v("Behaviours", Behaviours);
    }

    // s
    float Duration() const;
};

class AnimatorController : public assets::Asset {
public:
    DURN_DESCRIBABLE(AnimatorController)

    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> AnyStateTransitions;
    std::string DefaultState; // empty: the first state

    template <class V>
    void Describe(V& v)
    {
        v("Parameters", Parameters);
        v("States", States);
        v("AnyStateTransitions", AnyStateTransitions);
        v("DefaultState", DefaultState);
    }

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // Where this controller comes from, for log lines.
    std::string Label() const;
};

} // namespace engine

template <>
struct engine::assets::EnumNames<engine::AnimatorParameterType> {
    static constexpr std::array<std::string_view, 4> Names{"Float", "Int", "Bool", "Trigger"};
};
template <>
struct engine::assets::EnumNames<engine::AnimatorConditionMode> {
    static constexpr std::array<std::string_view, 6> Names{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
};
