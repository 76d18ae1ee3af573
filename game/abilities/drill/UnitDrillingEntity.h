#pragma once
// The hero's drill: while the primary aim action is held it casts one to three rays from the gun's barrel
// every physics step, and at its tick rate the breakable blocks of the current cave branch around each hit
// point share its damage. Broken blocks spill their loot into the world's loose loot, with an extra item on
// a lucky roll and, with space luck, a resource of the branch's biome. Talents raise its damage, luck,
// reach, ray count and the hero's speed.
#include <array>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"
// complete: the container resolves the injected services by type
#include "engine/physics/PhysicsWorld.h"
#include "game/abilities/drill/DrillDescription.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/input/interfaces/IAimInput.h"

namespace durnhold {

class BlockEntity;
class IUnitEntity;
class PlayerEntity;
class WorldEntity;

class UnitDrillingEntity final : public TalentContainer,
                                 public IPlayerAbility,
                                 public IDependenceOnPlayer,
                                 public IDependenceOnWorld,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable,
                                 public engine::di::IFixedTickable {
public:
    static constexpr float DrillStep = 0.05f;   // the spacing of the disc's grid
    static constexpr int MaxRays = 4;
    static constexpr float NoHitX = -256.0f;    // the point of a ray that hit nothing

    void Inject(DrillDescription& description, IAimInput& input, TalentInjector& injector, engine::PhysicsWorld* physics);
    void InjectHero(PlayerEntity& player, IUnitEntity* hero) override;
    void SetWorld(WorldEntity* world) override;
    // The gun the drill works through (the hero's, found by InjectHero).
    void SetDrillGun(DrillGun* gun);
    void Initialize() override;
    // Leaves the talent tree, so a purchase after the run's end reaches no ability that is gone.
    void Dispose() override;
    void FixedTick() override { Drill(); }

    void AddSpaceLuck(float value) { m_SpaceLuckChance += value; }
    void OnDrillStart();
    void StartDrilling();
    void OnDrillFinish() { StopDrilling(); }
    void StopDrilling();
    void ResetState(DrillGun::DrillGunState state);
    // One drilling step: the rays, the damage when the tick is due, the sound and the gun's look.
    void Drill();
    // Damages the breakable blocks around the point when the tick is due: true when it spent the tick.
    bool TryDrilling(engine::Vec2 point);
    void BreakBlock(BlockEntity& block);
    void UpdateRayAngle(int index, float value);

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    bool IsDrilling() const { return m_IsDrilling; }
    float RayDistance() const { return m_RayDistance; }
    double NextDrillingTime() const { return m_NextDrillingTime; }
    const std::vector<float>& RayAngles() const { return m_RayAngles; }
    int Damage() const { return m_Damage; }
    float LuckChance() const { return m_LuckChance; }
    float SpaceLuckChance() const { return m_SpaceLuckChance; }
    int CustomDamageModifier() const { return m_CustomDamageModifier; }
    void SetCustomDamageModifier(int modifier) { m_CustomDamageModifier = modifier; }
    DrillGun* Gun() const { return m_DrillGun.Get(); }
    const DrillDescription* Description() const { return m_Description; }

protected:
    void OnParametersChanged() override;

private:
    float TickRate() const;

    PlayerEntity* m_Player = nullptr;
    TalentInjector* m_Injector = nullptr;
    WorldEntity* m_Level = nullptr;
    engine::Ref<IUnitEntity> m_Hero;
    IAimInput* m_Input = nullptr;
    engine::PhysicsWorld* m_Physics = nullptr;
    engine::Ref<DrillGun> m_DrillGun;
    DrillDescription* m_Description = nullptr;
    std::stop_source m_DrillGunToken{std::nostopstate};
    std::stop_source m_DrillGunDrillingBlockToken{std::nostopstate};
    bool m_IsDrilling = false;
    bool m_IsLocked = false;
    float m_RayDistance = 5.0f;
    double m_NextDrillingTime = 0.0;
    std::vector<std::shared_ptr<BlockEntity>> m_DrillingBlocks;
    std::vector<engine::Vec2> m_DiscPoints;
    std::vector<float> m_RayAngles{0.0f};
    int m_Damage = 0;
    float m_LuckChance = 0.0f;
    float m_SpaceLuckChance = 0.0f;
    int m_CustomDamageModifier = 0;
    engine::ScopedConnection m_PrimaryPush, m_PrimaryRelease, m_GunReset;
};

} // namespace durnhold
