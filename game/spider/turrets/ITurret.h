#pragma once
// The base of every turret kind on the Spider: it sits on a circle around the mount point facing outward,
// tests its cooldown in game time, plays the fire animation and sounds, runs the show and hide animations a
// switch waits for, and keeps the turret's talent parameters. It is the attack and parameter provider of
// the attack tree its description holds.
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/hero/talents/ParamData.h"
#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"

namespace engine {
class Animator;
struct AnimatorStateInfo;
class SceneObject;
} // namespace engine

namespace durnhold {

class TurretDescription;

// Cancels a switch's show or hide; the wait then still ends the animation's way (not bound as a task token,
// which would skip the ending).
struct TurretSwitchCancel {
    std::stop_token token;
    bool Requested() const { return token.stop_requested(); }
};

class ITurret : public engine::Component,
                public engine::assets::Describable,
                public IParamsProvider,
                public IAttackProvider {
public:
    static constexpr const char* HideTag = "Hide";
    static constexpr const char* ShowTag = "Show";
    static constexpr const char* HideTrigger = "OnHide";
    static constexpr const char* HideForceTrigger = "OnHideForce";
    static constexpr const char* ShowTrigger = "OnShow";
    static constexpr float AngleOffset = 180.0f; // degrees
    // Game time a show or hide may take: its state's length and this margin, else the default bound.
    static constexpr double AnimationMargin = 0.5;
    static constexpr double AnimationBound = 2.0;

    // Template fields: children by path ("Inside/ShootPoint"); empty: the turret's own object.
    std::string InsideMaskTurret;
    std::string ShootPoint;
    std::string FireKey = "Fire";

    template <class V>
    void Describe(V& v)
    {
        v("InsideMaskTurret", InsideMaskTurret);
        v("ShootPoint", ShootPoint);
        v("FireKey", FireKey);
    }

    // IParamsProvider
    float AccumulateParameter(const TalentParameterTag* tag) const override;
    float ApplyParameter(const TalentParameterTag* tag, float value) const override;
    bool HasParameter(const TalentParameterTag* tag) const override;
    float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const override;
    // IAttackProvider: the shoot point, and straight out of the barrel (unit length).
    engine::Vec2 AttackPoint() const override;
    engine::Vec2 AttackDirection() const override;

    // Clears the unlock flag of the description.
    virtual void Dispose();
    virtual float MovingSpeed() const;
    virtual bool CanSwitch() const { return true; }
    virtual bool CanAttack() const;
    virtual void Init(TurretDescription& description);
    // On the circle of Radius at this angle (degrees, 0 straight out toward -x, positive upward).
    virtual void UpdatePosition(float angle);
    // Shifts the inner part sideways by whole units.
    virtual void UpdatePosition(int direction);
    virtual void ShootStart() { IsAttacking = true; }
    virtual void ShootFinish() { IsAttacking = false; }
    virtual void CleanUp() { IsAttacking = false; }
    virtual void ForceCleanUp() { CleanUp(); }
    // Nothing while a show or hide runs.
    virtual void Tick();
    virtual void CheckPlayReload();

    void SetActive(bool value);
    // Awaited by a switch. A cancelled show still ends shown; a cancelled hide forces the hidden state.
    engine::async::Task<void> Show(TurretSwitchCancel cancel);
    engine::async::Task<void> Hide(TurretSwitchCancel cancel);
    void ForceHide();
    void SetParameters(std::span<const ParamData> parameters);
    // The fire trigger and the attack sound at the turret.
    void FireShowing();

    TurretDescription* Description() const { return m_Description; }
    const std::vector<ParamData>& ParamsData() const { return m_ParamsData; }
    engine::Animator* Animator() const { return m_Animator; }

    bool IsAttacking = false;
    double LastAttackTime = 0.0; // game time of the last shot
    bool IsReloading = false;
    bool HideAnimationProcess = false;

protected:
    void OnCreated() override;

    virtual void TickInternal() {}
    virtual void OnTurretShow() {}
    virtual void OnTurretHide() {}
    virtual void OnParametersChanged() {}
    // The cooldown CanAttack and the reload sound use.
    virtual float CurrentCooldown() const;
    bool CooldownPassed(float cooldown) const;
    // The attack tree with this turret as both providers; nothing without one.
    void RunAttack(std::span<const float> param);
    engine::SceneObject* Inside() const;

private:
    void OnStateEnter(const engine::AnimatorStateInfo& state);
    void OnStateExit(const engine::AnimatorStateInfo& state);
    engine::async::Task<void> WaitAnimation(TurretSwitchCancel cancel, const char* what);

    TurretDescription* m_Description = nullptr;
    std::vector<ParamData> m_ParamsData;
    engine::Animator* m_Animator = nullptr;
    double m_AnimationEnd = 0.0; // game time the running show or hide is given up at
};

} // namespace durnhold
