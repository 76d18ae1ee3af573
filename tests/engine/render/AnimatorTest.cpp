/*
 * Drives animators by hand, one Advance at a time, and checks which state they end in, which
 * callbacks fire and which sprite is shown. The fixture builds one controller whose states and
 * transitions most of the checks walk through, with the callbacks writing entries and exits to a
 * shared log. Parameters are set first and take effect at the next Advance, so the order of the
 * calls matters throughout. Engine time and the captured log serve the checks on time scale and on
 * unknown names.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

// Idle <-> Walk on a bool, Walk -> Run above a speed, any state -> Hit on a trigger, Hit back to Idle once
// played, Counting while an int equals 3.
engine::AnimatorState State(std::string name, std::string tag = {})
{
    engine::AnimatorState s;
    s.Name = std::move(name);
    s.Tag = std::move(tag);
    return s;
}

// With no conditions and hasExitTime set, such a transition waits for nothing but the state's
// playing time.
engine::AnimatorTransition To(std::string state, std::vector<engine::AnimatorCondition> conditions, bool hasExitTime = false)
{
    engine::AnimatorTransition t;
    t.To = std::move(state);
    t.Conditions = std::move(conditions);
    t.HasExitTime = hasExitTime;
    return t;
}

void MakeController(engine::AnimatorController& c)
{
    c.Parameters = {{"Moving", AnimatorParameterType::Bool, 0},
                    {"Speed", AnimatorParameterType::Float, 0},
                    {"Hit", AnimatorParameterType::Trigger, 0},
                    {"Count", AnimatorParameterType::Int, 0}};
    auto idle = State("Idle", "Calm"), walk = State("Walk", "Moving"), run = State("Run", "Moving"), hit = State("Hit", "Hurt");
    // Walk comes before Counting, so a test that wants Counting clears "Moving" first to leave a
    // single condition that holds.
    idle.Transitions = {To("Walk", {{"Moving", AnimatorConditionMode::If, 0}}), To("Counting", {{"Count", AnimatorConditionMode::Equals, 3}})};
    walk.Transitions = {To("Idle", {{"Moving", AnimatorConditionMode::IfNot, 0}}), To("Run", {{"Speed", AnimatorConditionMode::Greater, 2}})};
    // Hit plays once for half a second. Its way back to Idle has no condition, so the exit time
    // alone decides when it leaves.
    hit.Loop = false;
    hit.Length = 0.5f;
    hit.Transitions = {To("Idle", {}, true)};
    c.States = {idle, walk, run, hit, State("Counting")};
    // This applies from whichever state is current, so Idle, Walk and Run need no transition to
    // Hit of their own.
    c.AnyStateTransitions = {To("Hit", {{"Hit", AnimatorConditionMode::If, 0}})};
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Time is static and shared between tests, so it is reset before and after each one; a
        // time scale of 0 left behind would freeze the next test.
        engine::Time::Reset();
        MakeController(controller);
        animator = &scene.CreateObject("Miner").AddComponent<engine::Animator>(&controller);
        animator->OnStateEnter.Add([this](const engine::AnimatorStateInfo& s) { log.push_back("+" + s.Name() + ":" + s.Tag()); });
        animator->OnStateExit.Add([this](const engine::AnimatorStateInfo& s) { log.push_back("-" + s.Name()); });
        // Advancing by zero enters the first state without playing any of it. The callbacks are
        // added before this, or the log would lack the entry into Idle.
        animator->Advance(0.0f);
    }
    void TearDown() override { engine::Time::Reset(); }

    // The animator is given a pointer to this, so it is declared before the scene: members are
    // destroyed in reverse order, and the controller outlives the component.
    engine::AnimatorController controller;
    engine::Scene scene{"Test", 0};
    engine::Animator* animator = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, ParametersDriveTransitionsWithEnterAndExitCallbacksAndTags)
{
    EXPECT_EQ(log, (std::vector<std::string>{"+Idle:Calm"}));
    animator->SetBool("Moving", true);
    // Idle leaves for Walk, which stays because "Speed" is still 0 and Run needs more than 2.
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsTag("Moving"));
    animator->SetFloat("Speed", 2.5f);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Run"));
    EXPECT_EQ(log, (std::vector<std::string>{"+Idle:Calm", "-Idle", "+Walk:Moving", "-Walk", "+Run:Moving"}));

    // A trigger is used up by the transition that takes it; the non-looping state then leaves on its exit time.
    animator->SetTrigger("Hit");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Hit"));
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Hit")) << "the trigger must not fire twice";
    // Hit has played at most 0.2 of its 0.5 seconds before this; another 0.5 takes it past its
    // end.
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    // "Moving" has been true since the start, so it would lead from Idle back to Walk if it were
    // not cleared before the next Advance.
    animator->SetBool("Moving", false);
    animator->SetInteger("Count", 3);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Counting"));
    EXPECT_EQ(animator->GetInteger("Count"), 3);
}

TEST_F(AnimatorTest, ScaledOrUnscaledUpdate)
{
    animator->SetBool("Moving", true);
    engine::Time::SetTimeScale(0.0f);
    // With the scale at 0 this frame has a scaled delta of 0 and an unscaled delta of 0.1.
    engine::Time::BeginFrame(0.1f);
    animator->UpdateMode = engine::AnimatorUpdateMode::Normal;
    // A scaled animator at time scale 0 still evaluates its conditions but plays no time.
    animator->SetTrigger("Hit");
    animator->Advance(engine::Time::DeltaTime());
    animator->Advance(engine::Time::DeltaTime());
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.0f);
    animator->UpdateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->Advance(engine::Time::UnscaledDeltaTime());
    // 0.1 unscaled seconds of Hit's 0.5 second length is 0.2, which also shows that the trigger
    // was taken while no time passed.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, FramesShowOnTheSpriteRendererAndUnknownNamesAreReportedOnce)
{
    engine::Sprite a, b;
    engine::AnimatorController frames;
    auto blink = State("Blink");
    blink.Frames = {&a, &b};
    // At 10 frames a second, 0.15 s is frame 1, which is b. After 0.25 s the index is 2, which
    // wraps to 0 and shows a again.
    blink.FrameRate = 10.0f;
    frames.States = {blink};
    engine::SceneObject& o = scene.CreateObject("Lamp");
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    auto& anim = o.AddComponent<engine::Animator>(&frames);
    anim.Advance(0.0f);
    EXPECT_EQ(renderer.GetSprite(), &a);
    anim.Advance(0.15f);
    EXPECT_EQ(renderer.GetSprite(), &b);
    anim.Advance(0.1f); // loops
    EXPECT_EQ(renderer.GetSprite(), &a);

    engine::ScopedCapture capture;
    // Two writes and one read of the same unknown name give one message between them, and the read
    // falls back to false.
    anim.SetTrigger("Nope");
    anim.SetTrigger("Nope");
    EXPECT_FALSE(anim.GetBool("Nope"));
    EXPECT_EQ(capture->CountContaining("\"Nope\""), 1u);
    // Asking for a state that does not exist leaves the current one running.
    anim.Play("Missing");
    EXPECT_TRUE(anim.CurrentState().IsName("Blink"));
}

TEST(AnimatorController, ReadsFromDesignerDataAndDropsBrokenTransitions)
{
    // The capture starts before the component is added, because the broken transitions are
    // reported while it is being added, ahead of the first Advance.
    engine::ScopedCapture capture;
    engine::AnimatorController c;
    c.Parameters = {{"On", AnimatorParameterType::Bool, 0}};
    c.States = {State("A"), State("B")};
    // The first has no such target state, the second no such parameter. Only the third is usable,
    // so reaching B shows that the broken ones before it do not block it.
    c.States[0].Transitions = {To("Nowhere", {}), To("B", {{"Off", AnimatorConditionMode::If, 0}}), To("B", {{"On", AnimatorConditionMode::If, 0}})};
    engine::Scene scene("Test", 0);
    auto& anim = scene.CreateObject("O").AddComponent<engine::Animator>(&c);
    EXPECT_EQ(capture->CountContaining("\"Nowhere\""), 1u);
    EXPECT_EQ(capture->CountContaining("\"Off\""), 1u);
    anim.Advance(0.0f);
    anim.SetBool("On", true);
    anim.Advance(0.1f);
    EXPECT_TRUE(anim.CurrentState().IsName("B"));
}

} // namespace
