/*
 * Runs the drill from button press to broken block. A press reaches StartDrilling, which claims
 * the gun and starts the sound; from then on FixedTick calls Drill, which casts one ray for each
 * entry of m_RayAngles and hands the hits to TryDrilling. That splits the damage among the blocks
 * found, and BreakBlock spills the loot of those that break. A release, another tool's reset or
 * Dispose ends it through StopDrilling. Talent changes arrive in OnParametersChanged, which needs
 * the description set by Inject.
 */
#include "game/abilities/drill/UnitDrillingEntity.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/utils/Vector3Extensions.h"
#include "game/core/utils/VectorExt.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/UnitEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/BiomeDescription.h"

namespace durnhold {
namespace {
constexpr std::size_t ReservedDiscPoints = 64; // a disc of the default radius holds about 50
} // namespace

void UnitDrillingEntity::Inject(DrillDescription& description, IAimInput& input, TalentInjector& injector, engine::PhysicsWorld* physics)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_Input = &input;
    m_Injector = &injector;
    m_Physics = physics;
    m_PrimaryPush = input.OnPrimaryPush().AddScoped([this] { OnDrillStart(); });
    m_PrimaryRelease = input.OnPrimaryRelease().AddScoped([this] { OnDrillFinish(); });
    m_RayDistance = description.RayDistanceBase;
    m_DrillingBlocks.reserve(MaxRays);
    m_DiscPoints.reserve(ReservedDiscPoints);
    m_RayAngles.reserve(MaxRays);
    // Comes last because it reads the description and works out damage, luck and reach from it.
    OnParametersChanged();
}

void UnitDrillingEntity::InjectHero(PlayerEntity& player, IUnitEntity* hero)
{
    m_Player = &player;
    m_Hero = hero;
    auto* unit = dynamic_cast<UnitEntity*>(hero);
    // A hero that isn't a UnitEntity yields no gun, and StartDrilling then does nothing.
    SetDrillGun(unit ? unit->GetComponent<DrillGun>() : nullptr);
}

void UnitDrillingEntity::SetDrillGun(DrillGun* gun)
{
    m_DrillGun = gun;
    // The old gun's reset must no longer reach this drill once another gun is in use.
    m_GunReset.Disconnect();
    if (gun)
        m_GunReset = gun->OnResetState.AddScoped([this](DrillGun::DrillGunState state) { ResetState(state); });
    // Angles set before this gun arrived are passed on to it, from the second ray onward.
    for (std::size_t i = 1; i < m_RayAngles.size(); ++i)
        if (gun)
            gun->UpdateRayAngle(static_cast<int>(i), m_RayAngles[i]);
}

void UnitDrillingEntity::SetWorld(WorldEntity* world) { m_Level = world; }

void UnitDrillingEntity::Initialize()
{
    if (!m_Injector)
        return;
    ITalentContainer* self = this;
    m_Injector->ImplementContainers(std::span<ITalentContainer* const>(&self, 1));
}

void UnitDrillingEntity::Dispose()
{
    // Comes before the injector check, so the sounds and rays end even when there is no talent
    // tree to leave.
    StopDrilling();
    if (!m_Injector)
        return;
    ITalentContainer* self = this;
    m_Injector->RemoveContainers(std::span<ITalentContainer* const>(&self, 1));
}

float UnitDrillingEntity::TickRate() const
{
    const float rate = m_Description ? m_Description->DrillingTickRate : DrillDescription::DefaultTickRate;
    // Drill divides by this rate, so zero or a negative value falls back to the default.
    return rate > 0.0f ? rate : DrillDescription::DefaultTickRate;
}

// Only the button path asks whether the player is taking input; a direct StartDrilling call skips
// that check.
void UnitDrillingEntity::OnDrillStart()
{
    if (m_Player && m_Player->IsInputSubscribed())
        StartDrilling();
}

void UnitDrillingEntity::StartDrilling()
{
    DrillGun* gun = m_DrillGun.Get();
    if (m_IsDrilling || !gun)
        return;
    // With an item latched, the press is spent on dropping it. Drilling takes another press.
    if (gun->TryDropHooverItem())
        return;
    // Must precede the two state changes below. Raised after them, it would report Drilling and
    // this drill would stop itself.
    gun->ResetState();
    m_IsDrilling = true;
    m_DrillGunToken = std::stop_source();
    if (m_Description)
        AdvancedAudioManager::Play(m_Description->DrillGunSound, AudioContext::Default(), true, m_DrillGunToken.get_token());
    gun->SetState(DrillGun::DrillGunState::Drilling);
}

void UnitDrillingEntity::StopDrilling()
{
    if (!m_IsDrilling)
        return;
    m_DrillGunToken.request_stop();
    m_DrillGunDrillingBlockToken.request_stop();
    // A source without a stop state marks the block sound as not playing; Drill tests this with
    // stop_possible.
    m_DrillGunDrillingBlockToken = std::stop_source(std::nostopstate);
    m_IsDrilling = false;
    // Also sets the gun's state back to Free, which lets the suction start again.
    if (DrillGun* gun = m_DrillGun.Get())
        gun->HideRays();
}

// Reacts only if the drill holds the gun; a reset raised while the vacuum is running is not for
// it.
void UnitDrillingEntity::ResetState(DrillGun::DrillGunState state)
{
    if (state == DrillGun::DrillGunState::Drilling)
        StopDrilling();
}

void UnitDrillingEntity::Drill()
{
    DrillGun* gun = m_DrillGun.Get();
    if (!m_IsDrilling || !gun || !m_Description)
        return;
    bool drilled = false;
    bool contact = false;
    const engine::Vec2 origin = gun->GunBarrelPosition();
    for (std::size_t i = 0; i < m_RayAngles.size(); ++i) {
        const engine::Vec2 direction = VectorExt::Rotate(gun->GunDirection(), m_RayAngles[i]).Normalized();
        engine::RaycastHit hit;
        engine::Vec2 point{NoHitX, 0.0f};
        float shown = m_RayDistance;
        // A zero direction can't be cast. Such a ray is drawn at full reach without a flash, like
        // one that hits nothing.
        if (m_Physics && direction.SqrLength() > 0.0f
            && m_Physics->Raycast(origin, direction, m_RayDistance, hit, m_Description->RayLayerMask)) {
            point = hit.point;
            drilled |= TryDrilling(point);
            // Set on contact even when the tick isn't due, so the block sound carries on between
            // damage ticks.
            contact = true;
            shown = engine::Vec2::Distance(origin, point);
        }
        gun->ShowRays(static_cast<int>(i), shown, point);
    }
    // Set after the loop so that all rays of a step can strike on the same tick; set inside
    // TryDrilling, the first hit would shut out the rest. A rate of 4 puts the next tick 0.25 s
    // later.
    if (drilled)
        m_NextDrillingTime = engine::Time::TimeSinceLevelLoad() + 1.0 / TickRate();
    if (contact) {
        // Starts the sound only on the first step of contact; later steps find the source in use
        // and leave it playing.
        if (!m_DrillGunDrillingBlockToken.stop_possible()) {
            m_DrillGunDrillingBlockToken = std::stop_source();
            AdvancedAudioManager::Play(m_Description->DrillGunDrillingBlockSound, AudioContext::Default(), true,
                                       m_DrillGunDrillingBlockToken.get_token());
        }
    } else if (m_DrillGunDrillingBlockToken.stop_possible()) {
        m_DrillGunDrillingBlockToken.request_stop();
        m_DrillGunDrillingBlockToken = std::stop_source(std::nostopstate);
    }
    // Has to follow the loop, because a mirrored gun swaps the ray lengths that ShowRays has just
    // set.
    gun->Animate(static_cast<int>(m_RayAngles.size()));
}

bool UnitDrillingEntity::TryDrilling(engine::Vec2 point)
{
    // The time must be strictly past: with the next tick at 10.25, a step at exactly 10.25 still
    // waits.
    if (m_NextDrillingTime >= engine::Time::TimeSinceLevelLoad())
        return false;
    m_DrillingBlocks.clear();
    DungeonBranchEntity* branch = m_Level ? m_Level->CurrentBranch() : nullptr;
    // Without a branch (before the wall, between tiers) the hit breaks nothing and spends the tick.
    if (!branch)
        return true;
    Vector3Extensions::GetCirclePoints(point, m_Description ? m_Description->DrillRadius : 0.2f, DrillStep, m_DiscPoints);
    std::shared_ptr<BlockEntity> block;
    for (const engine::Vec2 sample : m_DiscPoints) {
        if (!branch->TryGetBlock(branch->GetCellPosition({sample.x, sample.y, 0.0f}), block, true))
            continue;
        // Many sample points fall in the same cell, so each block is listed once; otherwise it
        // would take several shares.
        if (std::find(m_DrillingBlocks.begin(), m_DrillingBlocks.end(), block) == m_DrillingBlocks.end())
            m_DrillingBlocks.push_back(block);
    }
    // A hit with no block to damage still spends the tick. Returning here also keeps the division
    // below from dividing by zero.
    if (m_DrillingBlocks.empty())
        return true;
    const int total = m_Damage + m_Damage * m_CustomDamageModifier;
    // Whole shares, remainder dropped: damage 10 with modifier 2 gives 30, and four blocks take 7
    // each. More blocks in the disc mean less for each.
    const int each = total / static_cast<int>(m_DrillingBlocks.size());
    const engine::Vec2 hitter = point;
    // The list's shared pointers keep a block alive while it breaks. BreakBlock runs inside this
    // loop, so it must not change m_DrillingBlocks.
    for (const std::shared_ptr<BlockEntity>& hit : m_DrillingBlocks)
        hit->TakeDamage(each, hitter, [this](BlockEntity& broken) { BreakBlock(broken); });
    m_DrillingBlocks.clear();
    return true;
}

void UnitDrillingEntity::BreakBlock(BlockEntity& block)
{
    const IUnitEntity* hero = m_Hero.Get();
    const engine::Vec2 at = hero ? hero->Position() : engine::Vec2{};
    const engine::Vec3 heroPosition{at.x, at.y, 0.0f};
    engine::Random& random = engine::Random::Global();
    const float roll = random.Range(0.0f, 1.0f);
    // With a luck chance of 0.25, a roll of 0.1 asks for one extra item and a roll of 0.6 for
    // none.
    const auto& loot = block.GetResource(heroPosition, roll < m_LuckChance ? 1 : 0);
    if (m_Level)
        for (const auto& item : loot)
            m_Level->LevelResources().push_back(item);
    // A separate roll from the luck above, so one block can win both. With no space luck, no
    // random number is drawn.
    if (m_SpaceLuckChance > 0.0f && m_SpaceLuckChance > random.Range(0.0f, 1.0f)) {
        DungeonBranchEntity* branch = m_Level ? m_Level->CurrentBranch() : nullptr;
        const BiomeDescription* biome = branch ? branch->Description() : nullptr;
        // Both kinds must be set, although only one is picked: above 0.5 the rare one, otherwise
        // the base one.
        if (biome && biome->RareResType && biome->BaseResType) {
            const DraggingResourceDescription* kind = random.Range(0.0f, 1.0f) > 0.5f ? biome->RareResType : biome->BaseResType;
            if (auto item = block.CreateResource(kind, heroPosition); item && m_Level)
                m_Level->LevelResources().push_back(std::move(item));
        }
    }
    if (DrillGun* gun = m_DrillGun.Get())
        gun->DestroyBlock();
}

void UnitDrillingEntity::OnParametersChanged()
{
    if (!m_Description)
        return;
    // Damage, luck and reach are worked out afresh from the description, so repeated calls don't
    // pile up. The talent's share loses its fraction: 2.9 adds 2.
    m_Damage = m_Description->TakingBlockHealth + static_cast<int>(AccumulateParameter(m_Description->DamageParam));
    m_LuckChance = AccumulateParameter(m_Description->LuckParam);
    m_RayDistance = ApplyParameter(m_Description->SizeParam, m_Description->RayDistanceBase);
    const TalentParameterTag* angles[] = {m_Description->RayAngle1Param, m_Description->RayAngle2Param, m_Description->RayAngle3Param};
    for (int i = 0; i < 3; ++i)
        if (angles[i] && HasParameter(angles[i])) {
            UpdateRayAngle(i, AccumulateParameter(angles[i]));
            // Angles, speed and space luck are applied once and then removed. The last two add to
            // a running value, so a parameter left in place would count again at the next change:
            // 0.1 space luck would become 0.2.
            RemoveParameter(angles[i]);
        }
    if (m_Description->SpeedParam && HasParameter(m_Description->SpeedParam)) {
        if (IUnitEntity* hero = m_Hero.Get())
            hero->SetMovingSpeedModifier(hero->MovingSpeedModifier() + AccumulateParameter(m_Description->SpeedParam));
        RemoveParameter(m_Description->SpeedParam);
    }
    if (m_Description->SpaceLuckParam && HasParameter(m_Description->SpaceLuckParam)) {
        m_SpaceLuckChance += AccumulateParameter(m_Description->SpaceLuckParam);
        RemoveParameter(m_Description->SpaceLuckParam);
    }
}

void UnitDrillingEntity::UpdateRayAngle(int index, float value)
{
    if (index < 0 || index >= MaxRays)
        return;
    // The list's size is the number of rays cast, so setting a new index adds rays. With one ray,
    // index 2 makes three, the middle entry starting at angle 0.
    while (m_RayAngles.size() <= static_cast<std::size_t>(index))
        m_RayAngles.push_back(0.0f);
    m_RayAngles[static_cast<std::size_t>(index)] = value;
    if (DrillGun* gun = m_DrillGun.Get())
        gun->UpdateRayAngle(index, value);
}

} // namespace durnhold
