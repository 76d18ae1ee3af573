#pragma once
// The steps of tutorial scripts, by group. Type names carry their groups, as designers write them
// ("Actions.Tutorial.Logic.And"); the wave scripts have steps of the same short names.
//   Wallet   AddDust, ClampDust
//   Wait     WaitRealtime, Wait, WaitUntil
//   Time     FreezeTime, SetNight, WaitTime, PauseToggle
//   Message  MessageShow, MessageHide
//   Menu     PlayButtonLockToggle
//   Logic    And, If, IfElse, ForceComplete, Shared (a step that is an asset of its own)
//   Debug    Print
//   Input    LockInputExcept, UnlockAll, LockInputByName, UnlockInputByName, InputDeatachLockToggle and the
//            Lock/Unlock InputExcept pairs for Docking, QuitFromSpider, Construction, Rocket, TurretSwitch
//   Enemy    SpawnEnemyWave
//   Audio    PlayAudio, ForcePlayAudio
// A step does its effect in its first advance and ends at once unless it waits or runs others. A step with an
// empty required field, or that needs a service its runner lacks, throws and so ends its tutorial.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/tutorial/ITutorialCondition.h"
#include "game/tutorial/ITutorialInput.h"
#include "game/tutorial/TutorialAction.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/tutorial/TutorialContext.h"
#include "game/tutorial/message/TutorialMessageAsset.h"
#include "game/tutorial/message/TutorialMessageData.h"

namespace durnhold::tutorial::actions {

#define DURN_ACTION(Name) DURN_TUTORIAL_KIND("Actions.Tutorial." Name)

// --- Wallet ---
class AddDust final : public TutorialAction {
    DURN_ACTION("Wallet.AddDust")
public:
    int Value = 0;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Value", Value); }
};

class ClampDust final : public TutorialAction {
    DURN_ACTION("Wallet.ClampDust")
public:
    int MinValue = 0;
    int MaxValue = 0;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("MinValue", MinValue); v("MaxValue", MaxValue); }
};

// --- Wait ---
class WaitRealtime final : public TutorialAction {
    DURN_ACTION("Wait.WaitRealtime")
public:
    float Time = 0.0f; // s of real time: runs on while paused
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Time", Time); }
};

class Wait final : public TutorialAction {
    DURN_ACTION("Wait.Wait")
public:
    float Time = 0.0f; // s of scaled time: stalls while paused
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Time", Time); }
};

// Tests at once and then once per frame (after WaitAction, when set) until Until is met; no time limit.
class WaitUntil final : public TutorialAction {
    DURN_ACTION("Wait.WaitUntil")
public:
    std::unique_ptr<ITutorialCondition> Until;
    std::unique_ptr<TutorialAction> WaitAction; // optional
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Until", Until); v("WaitAction", WaitAction); }
};

// --- Time ---
class FreezeTime final : public TutorialAction {
    DURN_ACTION("Time.FreezeTime")
public:
    bool IsFreezed = false;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("IsFreezed", IsFreezed); }
};

class SetNight final : public TutorialAction {
    DURN_ACTION("Time.SetNight")
public:
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); }
};

class WaitTime final : public TutorialAction {
    DURN_ACTION("Time.WaitTime")
public:
    float Seconds = 0.0f; // s of scaled time
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Seconds", Seconds); }
};

// Pauses or resumes the clock with the input dispatcher as the owner, so the clock knows the tutorial's pause.
class PauseToggle final : public TutorialAction {
    DURN_ACTION("Time.PauseToggle")
public:
    bool IsPause = false;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("IsPause", IsPause); }
};

// --- Message ---
// Does not wait for the box to be confirmed: pair it with WaitUntil on MessageConfirmed.
class MessageShow final : public TutorialAction {
    DURN_ACTION("Message.MessageShow")
public:
    bool UseAsset = true;
    TutorialMessageData Message;
    TutorialMessageAsset* Asset = nullptr;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("UseAsset", UseAsset); v("Message", Message); v("Asset", Asset); }
};

class MessageHide final : public TutorialAction {
    DURN_ACTION("Message.MessageHide")
public:
    TutorialMessageAsset* Asset = nullptr;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Asset", Asset); }
};

// --- Menu ---
class PlayButtonLockToggle final : public TutorialAction {
    DURN_ACTION("Menu.PlayButtonLockToggle")
public:
    bool IsLocked = false;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("IsLocked", IsLocked); }
};

// --- Logic ---
// A sequence: entries run one after the other, the length read anew before each; an empty entry costs a frame.
class And final : public TutorialAction {
    DURN_ACTION("Logic.And")
public:
    std::vector<std::unique_ptr<TutorialAction>> Actions;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Actions", Actions); }
};

class If final : public TutorialAction {
    DURN_ACTION("Logic.If")
public:
    std::unique_ptr<ITutorialCondition> Condition; // optional: none counts as met
    std::unique_ptr<TutorialAction> Action;        // optional
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Condition", Condition); v("Action", Action); }
};

class IfElse final : public TutorialAction {
    DURN_ACTION("Logic.IfElse")
public:
    std::unique_ptr<ITutorialCondition> Condition; // optional: none counts as met
    std::unique_ptr<TutorialAction> IfAction;
    std::unique_ptr<TutorialAction> ElseAction;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v)
    {
        DescribeCaption(v);
        v("Condition", Condition);
        v("IfAction", IfAction);
        v("ElseAction", ElseAction);
    }
};

// Stores another tutorial as completed (also one marked DontSave); it does not stop it.
class ForceComplete final : public TutorialAction {
    DURN_ACTION("Logic.ForceComplete")
public:
    TutorialAsset* Asset = nullptr;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Asset", Asset); }
};

// Runs the step of a shared asset nested, so two tutorials can name one step.
class Shared final : public TutorialAction {
    DURN_ACTION("Logic.Shared")
public:
    SharedTutorialAction* Asset = nullptr;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Asset", Asset); }
};

// --- Debug ---
class Print final : public TutorialAction {
    DURN_ACTION("Debug.Print")
public:
    std::string Text; // written to the warning log
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Text", Text); }
};

// --- Input ---
class LockInputExcept final : public TutorialAction {
    DURN_ACTION("Input.LockInputExcept")
public:
    std::vector<std::string> KeyNames;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("KeyNames", KeyNames); }
};

class LockInputByName final : public TutorialAction {
    DURN_ACTION("Input.LockInputByName")
public:
    std::string InputName;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("InputName", InputName); }
};

class UnlockInputByName final : public TutorialAction {
    DURN_ACTION("Input.UnlockInputByName")
public:
    std::string InputName;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("InputName", InputName); }
};

class InputDeatachLockToggle final : public TutorialAction {
    DURN_ACTION("Input.InputDeatachLockToggle")
public:
    bool IsLocked = false;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("IsLocked", IsLocked); }
};

// The field-less input steps: each makes one call on the dispatcher.
template <void (ITutorialInput::*Call)()>
class InputCall : public TutorialAction {
public:
    engine::async::Routine Handle(TutorialContext& context) override
    {
        (TutorialContext::Need(context.Input, "input dispatcher", TypeName()).*Call)();
        co_return;
    }
    template <class V> void Describe(V& v) { DescribeCaption(v); }
};

#define DURN_INPUT_CALL(Kind, Method)                                   \
    class Kind final : public InputCall<&ITutorialInput::Method> {      \
        DURN_ACTION("Input." #Kind)                                     \
    };
DURN_INPUT_CALL(UnlockAll, UnlockAll)
DURN_INPUT_CALL(LockInputExceptDocking, LockAllExceptDocking)
DURN_INPUT_CALL(UnlockInputExceptDocking, UnlockAllExceptDocking)
DURN_INPUT_CALL(LockInputExceptQuitFromSpider, LockAllExceptQuitFromSpider)
DURN_INPUT_CALL(UnlockInputExceptQuitFromSpider, UnlockAllExceptQuitFromSpider)
DURN_INPUT_CALL(LockInputExceptConstruction, LockAllExceptConstruction)
DURN_INPUT_CALL(UnlockInputExceptConstruction, UnlockAllExceptConstruction)
DURN_INPUT_CALL(LockInputExceptRocket, LockAllExceptRocket)
DURN_INPUT_CALL(UnlockInputExceptRocket, UnlockAllExceptRocket)
DURN_INPUT_CALL(LockInputExceptTurretSwitch, LockAllExceptTurretSwitch)
DURN_INPUT_CALL(UnlockInputExceptTurretSwitch, UnlockAllExceptTurretSwitch)
#undef DURN_INPUT_CALL

// --- Enemy ---
// Starts the wave script on the roster and ends at once, not waiting for the wave.
class SpawnEnemyWave final : public TutorialAction {
    DURN_ACTION("Enemy.SpawnEnemyWave")
public:
    WaveSetting* Wave = nullptr;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Wave", Wave); }
};

// --- Audio ---
class PlayAudio final : public TutorialAction {
    DURN_ACTION("Audio.PlayAudio")
public:
    AudioClipContext Sound;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Sound", Sound); }
};

// Takes over the busy channel closest to its end when none of the sound's kind is free.
class ForcePlayAudio final : public TutorialAction {
    DURN_ACTION("Audio.ForcePlayAudio")
public:
    AudioClipContext Sound;
    engine::async::Routine Handle(TutorialContext& context) override;
    template <class V> void Describe(V& v) { DescribeCaption(v); v("Sound", Sound); }
};

#undef DURN_ACTION

} // namespace durnhold::tutorial::actions
