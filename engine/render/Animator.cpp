/*
 * Plays a controller's state machine. SetController turns the names in the asset into indices and
 * resets the run; each update then goes through Advance, which moves the clock, takes the first
 * transition that Holds accepts, and otherwise shows the current frame. Take and Play both change
 * state through Enter, which reports the exit and the entry. The controller itself is only read:
 * parameter values, time and current state live in the animator, with m_Values running parallel to
 * the controller's Parameters.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
const std::string& Empty()
{
    // Name and Tag return references, so the fallback string has to outlive the call.
    static const std::string empty;
    return empty;
}
} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return state && state->Name == name; }
bool AnimatorStateInfo::IsTag(std::string_view tag) const { return state && state->Tag == tag; }
const std::string& AnimatorStateInfo::Name() const { return state ? state->Name : Empty(); }
const std::string& AnimatorStateInfo::Tag() const { return state ? state->Tag : Empty(); }

void Animator::SetController(const AnimatorController* controller)
{
    m_Controller = controller;
    m_Values.clear();
    m_Transitions.clear();
    m_State = -1;
    m_Entered = false;
    m_Time = 0.0f;
    if (!controller)
        return;
    // One slot per parameter, in the same order, so an index from FindParameter fits both lists. A
    // trigger starts off whatever its Default says.
    for (const auto& p : controller->Parameters)
        m_Values.push_back(p.Type == AnimatorParameterType::Trigger ? 0.0f : p.Default);
    // Resolving names once spares the per-frame checks any string search. A transition with an
    // unknown parameter is dropped whole, because without that condition it would fire more freely
    // than the asset asks.
    const auto resolve = [&](const AnimatorTransition& t, int from) {
        ResolvedTransition r;
        r.from = from;
        r.to = controller->FindState(t.To);
        r.hasExitTime = t.HasExitTime;
        r.exitTime = t.ExitTime;
        if (r.to < 0) {
            Logger::Error(controller->Label() + ": transition to \"" + t.To + "\": no such state; the transition is left out");
            return;
        }
        for (const auto& c : t.Conditions) {
            const int p = controller->FindParameter(c.Parameter);
            if (p < 0) {
                Logger::Error(controller->Label() + ": condition on \"" + c.Parameter + "\": no such parameter; the transition is left out");
                return;
            }
            r.conditions.push_back({p, static_cast<int>(c.Mode), c.Threshold});
        }
        m_Transitions.push_back(std::move(r));
    };
    // Advance takes the first transition that holds, so those from any state, added first, win
    // over the state's own.
    for (const auto& t : controller->AnyStateTransitions)
        resolve(t, -1);
    for (size_t s = 0; s < controller->States.size(); ++s)
        for (const auto& t : controller->States[s].Transitions)
            resolve(t, static_cast<int>(s));
    // Without a default name the first state is used, or -1 if there are no states. The chosen
    // state is not entered yet: that waits for the first Advance, or for Play.
    m_State = controller->DefaultState.empty() ? (controller->States.empty() ? -1 : 0) : controller->FindState(controller->DefaultState);
    if (m_State < 0 && !controller->States.empty()) {
        Logger::Error(controller->Label() + ": default state \"" + controller->DefaultState + "\": no such state; the first state is used");
        m_State = 0;
    }
}

int Animator::Parameter(std::string_view name) const
{
    const int p = m_Controller ? m_Controller->FindParameter(name) : -1;
    // A wrong name is often asked for every frame, so each is logged once. Callers get -1 and then
    // do nothing or return a zero value.
    if (p < 0 && m_Controller && std::find(m_Reported.begin(), m_Reported.end(), name) == m_Reported.end()) {
        m_Reported.emplace_back(name);
        Logger::Warning(m_Controller->Label() + ": parameter \"" + std::string(name) + "\" does not exist");
    }
    return p;
}

void Animator::SetTrigger(std::string_view name)
{
    if (int p = Parameter(name); p >= 0)
        m_Values[static_cast<size_t>(p)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name)
{
    if (int p = Parameter(name); p >= 0)
        m_Values[static_cast<size_t>(p)] = 0.0f;
}
void Animator::SetBool(std::string_view name, bool value)
{
    if (int p = Parameter(name); p >= 0)
        m_Values[static_cast<size_t>(p)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const
{
    const int p = Parameter(name);
    return p >= 0 && m_Values[static_cast<size_t>(p)] != 0.0f;
}
void Animator::SetInteger(std::string_view name, int value)
{
    if (int p = Parameter(name); p >= 0)
        m_Values[static_cast<size_t>(p)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const
{
    const int p = Parameter(name);
    // All parameter types share float slots, so a fraction is cut off here: 2.7 reads as 2.
    return p >= 0 ? static_cast<int>(m_Values[static_cast<size_t>(p)]) : 0;
}
void Animator::SetFloat(std::string_view name, float value)
{
    if (int p = Parameter(name); p >= 0)
        m_Values[static_cast<size_t>(p)] = value;
}
float Animator::GetFloat(std::string_view name) const
{
    const int p = Parameter(name);
    return p >= 0 ? m_Values[static_cast<size_t>(p)] : 0.0f;
}
bool Animator::HasParameter(std::string_view name) const { return m_Controller && m_Controller->FindParameter(name) >= 0; }

AnimatorStateInfo Animator::CurrentState() const
{
    AnimatorStateInfo info;
    if (!m_Controller || m_State < 0 || m_State >= static_cast<int>(m_Controller->States.size()))
        return info;
    info.index = m_State;
    info.state = &m_Controller->States[static_cast<size_t>(m_State)];
    const float d = info.state->Duration();
    // Time is not wrapped for a looping state, so 3 s into a 2 s loop gives 1.5. A state without
    // duration counts as played through at once.
    info.normalizedTime = d > 0.0f ? m_Time / d : 1.0f;
    return info;
}

void Animator::Play(std::string_view stateName)
{
    const int s = m_Controller ? m_Controller->FindState(stateName) : -1;
    if (s < 0) {
        Logger::Warning((m_Controller ? m_Controller->Label() : std::string("An animator")) + ": state \"" + std::string(stateName) + "\" does not exist");
        return;
    }
    // Before the first update this takes the place of the default state, which is then reported
    // neither as entered nor as left.
    Enter(s);
}

void Animator::Enter(int state)
{
    // The exit is reported while m_State still names the old state, and the entry after the
    // switch, so CurrentState agrees with the event in both. Entering the state already playing
    // reports both and restarts its time.
    if (m_Entered) {
        const AnimatorStateInfo left = CurrentState();
        OnStateExit.Raise(left);
        RunBehaviours(left, false);
    }
    m_State = state;
    m_Time = 0.0f;
    m_Entered = true;
    const AnimatorStateInfo entered = CurrentState();
    OnStateEnter.Raise(entered);
    RunBehaviours(entered, true);
    ShowFrame();
}

void Animator::RunBehaviours(const AnimatorStateInfo& info, bool enter)
{
    if (!info.state)
        return;
    // A behaviour that throws is the caller's hook failing: the frame loop reports it with this component.
    for (const auto& behaviour : info.state->Behaviours)
        if (behaviour) {
            if (enter)
                behaviour->OnStateEnter(*this, info);
            else
                behaviour->OnStateExit(*this, info);
        }
}

bool Animator::Holds(const ResolvedTransition& t) const
{
    if (t.from == -1 && t.to == m_State) {
        // From any state into the state already playing only on a trigger, or it would restart every frame.
        bool usesTrigger = false;
        for (const auto& c : t.conditions)
            usesTrigger = usesTrigger || m_Controller->Parameters[static_cast<size_t>(c.parameter)].Type == AnimatorParameterType::Trigger;
        if (!usesTrigger)
            return false;
    }
    // With a 2 s state and an exit time of 0.75, the transition waits until 1.5 s. The conditions
    // must hold as well; with none, reaching the exit time is enough.
    if (t.hasExitTime && CurrentState().normalizedTime < t.exitTime)
        return false;
    for (const auto& c : t.conditions) {
        const float v = m_Values[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (static_cast<AnimatorConditionMode>(c.mode)) {
        case AnimatorConditionMode::If: ok = v != 0.0f; break;
        case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
        case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
        case AnimatorConditionMode::Less: ok = v < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok)
            return false;
    }
    return true;
}

void Animator::Take(const ResolvedTransition& t)
{
    // Triggers are used up before Enter, so one that an enter or exit handler sets again survives
    // for a later transition.
    for (const auto& c : t.conditions)
        if (m_Controller->Parameters[static_cast<size_t>(c.parameter)].Type == AnimatorParameterType::Trigger)
            m_Values[static_cast<size_t>(c.parameter)] = 0.0f;
    Enter(t.to);
}

void Animator::Advance(float dt)
{
    if (!m_Controller || m_State < 0)
        return;
    // The first call enters the state without adding dt, so it starts at time zero with its first
    // frame.
    if (!m_Entered) {
        Enter(m_State);
        return;
    }
    m_Time += dt * Speed;
    const AnimatorState& state = m_Controller->States[static_cast<size_t>(m_State)];
    const float d = state.Duration();
    // A state that does not loop stops at its end, so its normalized time never passes 1.
    if (!state.Loop && d > 0.0f)
        m_Time = std::min(m_Time, d);
    for (const ResolvedTransition& t : m_Transitions) {
        if ((t.from == -1 || t.from == m_State) && Holds(t)) {
            Take(t);
            // Enter has already shown the new state's frame; stopping here keeps to one transition
            // per call.
            return;
        }
    }
    ShowFrame();
}

void Animator::ShowFrame()
{
    const AnimatorState& state = m_Controller->States[static_cast<size_t>(m_State)];
    if (state.Frames.empty())
        return;
    auto* renderer = Owner().GetComponent<SpriteRenderer>();
    if (!renderer)
        return;
    const size_t count = state.Frames.size();
    // Four frames at 12 per second, 0.4 s in: 4.8 rounds down to 4, which wraps to frame 0 in a
    // loop and otherwise stays on 3, the last. Negative time, possible with a negative Speed,
    // shows frame 0.
    size_t frame = static_cast<size_t>(std::max(0.0f, std::floor(m_Time * state.FrameRate)));
    frame = state.Loop ? frame % count : std::min(frame, count - 1);
    renderer->SetSprite(state.Frames[frame]);
}

void Animator::OnCreated()
{
    // Reading the fields sets m_Controller directly, without values or transitions. Those being
    // empty shows that the setup has not run; a controller set through SetController keeps its
    // state and values.
    if (m_Controller && m_State < 0 && m_Values.empty() && m_Transitions.empty())
        SetController(m_Controller);
}

void Animator::OnUpdate() { Advance(UpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

} // namespace engine
