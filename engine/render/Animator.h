#pragma once
// Runs an animator controller on its object: keeps the parameter values, moves between states when a
// transition's conditions hold (one transition per update; a trigger is used up by the transition that
// takes it), shows the state's frames on the object's sprite renderer, and reports state enter and exit.
// Updates on scaled time, or on unscaled time so that it keeps playing while the game is paused. Templates
// and scene files name its controller; the controller's parameters are set up when the animator is created.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimatorController.h" // complete: the field list resolves the controller by type

namespace engine {


enum class AnimatorUpdateMode { Normal, UnscaledTime };

namespace assets {
template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::array<std::string_view, 2> Names{"Normal", "UnscaledTime"};
};
} // namespace assets

struct AnimatorStateInfo {
    int index = -1;
    const AnimatorState* state = nullptr;
    float normalizedTime = 0.0f; // 1 per play-through of the state

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    const std::string& Name() const;
    const std::string& Tag() const;
};

class Animator : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(Animator)

    Animator() = default;
    explicit Animator(const AnimatorController* controller) { SetController(controller); }

    void SetController(const AnimatorController* controller);
    const AnimatorController* Controller() const { return m_Controller; }
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    float Speed = 1.0f;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at once (exit and enter are reported); an unknown name is logged and ignored.
    void Play(std::string_view stateName);
    AnimatorStateInfo CurrentState() const;

    // Advances by dt seconds; the frame loop calls it with the frame time of the update mode.
    void Advance(float dt);

    Event<const AnimatorStateInfo&> OnStateEnter;
    Event<const AnimatorStateInfo&> OnStateExit;

    template <class V>
    void Describe(V& v)
    {
        v("Controller", m_Controller);
        v("UpdateMode", UpdateMode);
        v("Speed", Speed);
    }

protected:
    // A controller named by data is set up here, once the fields are read.
    void OnCreated() override;
    void OnUpdate() override;

private:
    struct ResolvedCondition {
        int parameter = -1;
        int mode = 0;
        float threshold = 0.0f;
    };
    struct ResolvedTransition {
        int from = -1; // -1: any state
        int to = -1;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        std::vector<ResolvedCondition> conditions;
    };

    int Parameter(std::string_view name) const;
    bool Holds(const ResolvedTransition& t) const;
    void Take(const ResolvedTransition& t);
    void Enter(int state);
    void RunBehaviours(const AnimatorStateInfo& info, bool enter);
    void ShowFrame();

    const AnimatorController* m_Controller = nullptr;
    std::vector<float> m_Values;
    std::vector<ResolvedTransition> m_Transitions;
    int m_State = -1;
    bool m_Entered = false;
    float m_Time = 0.0f; // s in the current state
    mutable std::vector<std::string> m_Reported; // unknown parameter names already logged
};

} // namespace engine
