/*
 * Moves one status value through walking, docking, seating and shopping, and lets the current
 * status decide which input counts. CreateSpider runs on the wall's event, seats the hero and
 * undocks silently; InitUndocking and Init then settle between them who reports the service ready.
 * Longer actions start in a handler and end in a callback from the machine or in a coroutine kept
 * as a member. Seat changes, the walk to the module and dashes share the lock
 * m_IsCanChangingAttachingState, which Undock also respects. Damage meets the shield while it
 * lives and the hull after that, and the hull's death cuts the input.
 */
#include "game/spider/machine/SpiderEntity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/log/Log.h"
#include "game/hero/talents/ParamData.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerDescription.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/cursor/CursorEntity.h"
#include "game/input/interfaces/ISpiderInput.h"
#include "game/porting/mobile/AttachPlayerToSpiderButton.h"
#include "game/porting/mobile/DetachPlayerFromSpiderButton.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "game/porting/mobile/DigOrVacuumButton.h"
#include "game/porting/mobile/DockingButton.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/porting/mobile/ShopOpeningButton.h"
#include "game/porting/mobile/UndockingButton.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderDamageView.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/machine/SpiderDrillEntity.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/spider/shop/ShopRelicTiers.h"
#include "game/spider/turrets/ITurret.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/settings/ShortAccess.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "engine/physics/Collider.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/units/IUnitEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitViewCollider.h"
#include "game/units/health/HealthActions.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {
namespace {
float DistanceSquared(engine::Vec2 a, engine::Vec2 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

SpiderEntity::SpiderEntity(ISpiderInput& input, TimeEntity& time, WorldEntity& world, CursorEntity& cursor, PlayerEntity& player,
                           TurretEntity& turrets, SpiderDescription& description, PlayerDescription& playerDescription,
                           ProfileEntityContainer& profiles)
    : m_Input(input), m_Time(time), m_World(world), m_Cursor(cursor), m_Player(player), m_Turrets(turrets), m_Description(description),
      m_PlayerDescription(playerDescription), m_Wall(world.Wall()), m_HealthInternal(description.Health, description.Health)
{
    // The run reads the chosen profile's tiers, never those a shop window of an earlier run left behind.
    std::vector<ShopRelicElement*> relics = m_Description.Relics;
    if (m_Description.FasterMovingRelic)
        relics.push_back(m_Description.FasterMovingRelic);
    if (ShopRelicsSettings* shop = ShortAccess::ShopRelics())
        for (engine::assets::Asset* line : shop->ShopRelic)
            if (auto* relic = dynamic_cast<ShopRelicElement*>(line))
                relics.push_back(relic);
    ShopRelicTiers::Restore(relics, profiles.ChooseEntity.get());
    // Subscribed here and not in Init because the wall may finish its starting tier before Init is
    // called.
    if (m_Wall)
        m_WallCreated = m_Wall->OnWallCreated.AddScoped([this] { CreateSpider(); });
    m_HullDeath = m_HealthInternal.OnDeath.AddScoped([this](const HealthChangeContext&) { OnDeath(); });
}

// The machine may stay in the scene a moment longer: its hull then stands for no one.
SpiderEntity::~SpiderEntity()
{
    if (durnhold::Spider* spider = m_Spider.Get())
        if (HubContactReceiver* receiver = spider->ContactReceiver())
            receiver->Init(nullptr);
}

Spider* SpiderEntity::Spider() const { return m_Spider.Get(); }

void SpiderEntity::Init(Callback callback)
{
    // The callback is stored before anything else, so an undock that ends from here on finds it in
    // InitUndocking.
    m_InitedCallback = std::move(callback);
    // Dropping the old connections first keeps a second Init from handling each input twice.
    m_InputConnections.clear();
    m_InputConnections.push_back(m_Input.OnSpiderInput().AddScoped([this](float move) { Move(move); }));
    m_InputConnections.push_back(m_Input.OnDocking().AddScoped([this] { Docking(); }));
    m_InputConnections.push_back(m_Input.OnUndocking().AddScoped([this] { Undocking(); }));
    m_InputConnections.push_back(m_Input.OnPlayerAttaching().AddScoped([this] { AttachPlayer(); }));
    m_InputConnections.push_back(m_Input.OnPlayerDeattaching().AddScoped([this] { DeattachPlayer(); }));
    m_InputConnections.push_back(m_Input.OnShopOpening().AddScoped([this] { OpenShop(); }));
    m_DayStarted = m_Time.OnDayStarted.AddScoped([this] { OnDayStarted(); });
    CheckRelics();
    // The wall may have built its starting tier, and the machine undocked, before the registry got here.
    if (m_IsReady)
        SessionEntityBase::Init(std::move(m_InitedCallback));
}

void SpiderEntity::OpenShop()
{
    if (m_Status == SpiderStatus::Waiting || m_Status == SpiderStatus::WaitingInSpider)
        return;
    durnhold::Spider* spider = m_Spider.Get();
    if (IsShopping) {
        Log::i("Close Shop");
        if (spider)
            spider->CloseShop(); // IsShopping clears when the window reports its close
        else
            IsShopping = false;
        m_Turrets.SetActive(true);
        return;
    }
    Log::i("Open Shop");
    // Set before the window is asked for, so a close reported at once still leaves the flag false.
    // While it is true, MoveInternal ignores movement.
    IsShopping = true;
    m_Turrets.SetActive(false);
    if (!spider) {
        m_Turrets.SetActive(true);
        IsShopping = false;
        return;
    }
    // The shop point may report the close while the run's services are going: the service is asked for by
    // its handle.
    const engine::Ref<SpiderEntity> self = this;
    spider->OpenShop([self] {
        if (SpiderEntity* entity = self.Get()) {
            entity->IsShopping = false;
            entity->m_Turrets.SetActive(true);
        }
    });
}

void SpiderEntity::CheckRelics()
{
    if (m_RelicsChecked)
        return;
    m_RelicsChecked = true;
    for (const ShopRelicElement* relic : m_Description.Relics) {
        if (!relic || !relic->CurrentAbility() || !relic->IsInSpider)
            continue;
        SpeedMultipler += relic->GetValue(m_Description.SpeedTag);
        DrillingDistance += static_cast<int>(relic->GetValue(m_Description.Distance)); // truncated toward zero
        DrillingTime += relic->GetValue(m_Description.Time);
        StepDamage += relic->GetValue(m_Description.Damage);
        ShieldHealth += relic->GetValue(m_Description.Armor);
        AdditiveHealth += relic->GetValue(m_Description.HealthTag);
    }
}

// Builds the machine once, seats the hero and starts the silent undock. The order matters: bonuses
// before the drill, seating before undocking, and the completion handler before the undock it
// waits for.
void SpiderEntity::CreateSpider()
{
    // The touch buttons get this service before any early return, so they have it even in a run
    // without a machine.
    AttachPlayerToSpiderButton::SpiderEntity.Set(this);
    DetachPlayerFromSpiderButton::SpiderEntity.Set(this);
    HeroDashButton::SpiderEntity.Set(this);
    DockingButton::SpiderEntity.Set(this);
    UndockingButton::SpiderEntity.Set(this);
    DigOrVacuumButton::SpiderEntity.Set(this);
    ShopOpeningButton::SpiderEntity.Set(this);
    // One machine per run: later wall events must not build another.
    m_WallCreated.Disconnect();
    CheckRelics(); // the drill's counts come from the bonuses

    ISpider* made = nullptr;
    if (!m_Description.Prefab()) {
        // A run whose settings name no Spider has been reported by the settings installer already.
        if (!m_Description.AssetPath().empty())
            Log::e(m_Description.AssetPath() + ": field 'Prefab': missing, the run has no Spider");
    } else if (m_Wall) {
        made = m_Wall->CreateSpider(m_Description);
    }
    // The cast gives null both when nothing was made and when the wall made some other ISpider, so
    // one check covers both cases.
    m_Spider = dynamic_cast<durnhold::Spider*>(made);
    if (!m_Spider.Get()) {
        // The run still comes up, without a machine to ride (the wall has said why).
        m_Player.SetSpider(this);
        // No undock will ever end without a machine, so readiness is declared directly; otherwise
        // Init's callback would wait for good.
        InitUndocking();
        return;
    }
    IUnitEntity* hero = m_Player.HeroEntity();
    // The machine gets its hull health by pointer and asks back through the two lambdas: one names
    // the damage receiver, the other decides whether ray hits stop it.
    m_Spider->Init(
        m_Description, hero, [this]() -> IHealthReceiver* { return this; },
        [this](std::span<const engine::RaycastHit> hits, bool isStep) { return OnBlockedMovingSpider(hits, isStep); }, this,
        &m_HealthInternal);
    // This relic reaches the machine as a tier number, with 0 standing for no relic.
    m_Spider->UpdateFastMoving(m_Description.FasterMovingRelic ? m_Description.FasterMovingRelic->CurrentTier : 0);
    m_Drill = std::make_unique<SpiderDrillEntity>(m_World, DrillingDistance, DrillingTime, m_Spider->DrillView());

    m_Spider->IsPlayerIntoModule = true;
    // Seating takes the attaching lock and frees it in its callback. Undock returns at once while
    // the lock is held, so the silent seating has to be finished before Undock(true) below, or the
    // first undock never starts.
    AttachPlayerInternal(true);
    // Connected before Undock, because the completion may be raised inside that call.
    m_InitUndocking = OnUndockingCompleted.AddScoped([this] { InitUndocking(); });
    Undock(true);

    if (hero)
        hero->SetPosition(m_Spider->PlayerModulePosition());
    m_IntoSpider = m_Spider->OnChangePlayerIntoPlayerState.AddScoped([this](bool isInto) { OnChangeIntoSpider(isInto); });
    m_Player.SetSpider(this);

    // The shield is built with 0 of 0 health, so without a bonus it stays that way and Health()
    // answers with the hull.
    if (ShieldHealth > 0.0f)
        m_Shield.SetHealth(ShieldHealth, ShieldHealth);
    // Maximum and current rise by the same amount, so the bonus arrives filled: 100 of 100 with a
    // bonus of 25 becomes 125 of 125.
    m_HealthInternal.SetHealth(m_HealthInternal.Max() + AdditiveHealth, m_HealthInternal.Current() + AdditiveHealth);
}

// Meets Init from the other side. If the callback is already stored, it is passed on here; if not,
// m_IsReady tells the later Init to pass it on itself. The disconnect comes first because
// OnUndockingCompleted fires again for each later undock.
void SpiderEntity::InitUndocking()
{
    m_InitUndocking.Disconnect();
    m_IsReady = true;
    if (m_InitedCallback)
        SessionEntityBase::Init(std::move(m_InitedCallback));
}

// Switches between the two walking statuses as the entrance comes into range or leaves it. Other
// statuses are left alone, so a docking under way is not disturbed.
void SpiderEntity::Tick()
{
    if (m_Status == SpiderStatus::Mobilized && CanDocking())
        SetCurrentStatus(SpiderStatus::CanDocking);
    else if (m_Status == SpiderStatus::CanDocking && !CanDocking())
        SetCurrentStatus(SpiderStatus::Mobilized);
}

// The connections and the coroutines all work on this object, so they are let go before the base
// class receives the callback.
void SpiderEntity::Deinit(Callback callback)
{
    m_InputConnections.clear();
    m_IntoSpider.Disconnect();
    m_HullDeath.Disconnect();
    m_DayStarted.Disconnect();
    m_Docking = {};
    m_Walk = {};
    m_Drilling = {};
    SessionEntityBase::Deinit(std::move(callback));
}

// Status and properties ------------------------------------------------------------------------------------

void SpiderEntity::SetCurrentStatus(SpiderStatus status)
{
    // Setting the same status again raises no event, so listeners see real changes only. m_Status
    // is written before the event, and a listener that asks for the status gets the new one.
    if (status == m_Status)
        return;
    m_Status = status;
    m_OnChangeStatus(status);
    m_Cursor.UpdateSpiderStatus(status);
}

engine::Vec2 SpiderEntity::Position() const
{
    durnhold::Spider* spider = Spider();
    return spider ? spider->Position() : engine::Vec2{0.0f, 0.0f};
}

void SpiderEntity::SetPosition(engine::Vec2 position)
{
    if (durnhold::Spider* spider = Spider())
        spider->SetPosition(position);
}

float SpiderEntity::Speed() const { return m_Description.MoveSpeed + SpeedMultipler; }
// The range grows with speed, so a speed bonus also lets the machine dock from further away: a
// factor of 0.5 gives 2 units at speed 4 and 3 at speed 6.
float SpiderEntity::DockingRange() const { return m_Description.DockingRange * Speed(); }
bool SpiderEntity::CanDocking() const { return m_Wall && Spider() && m_Wall->IsEntranceNear(Position(), DockingRange()); }

bool SpiderEntity::IsPlayerIntoSpider() const
{
    durnhold::Spider* spider = Spider();
    return spider && spider->IsPlayerIntoModule;
}

std::string_view SpiderEntity::Name() const { return m_Description.Name; }

// The answer changes when the shield breaks or is revived, so ask again for each use and do not
// keep the pointer. Code that means the hull itself, such as SetTalent, uses m_HealthInternal
// directly.
HealthEntity* SpiderEntity::Health() { return m_Shield.IsAlive() ? &m_Shield : &m_HealthInternal; }

IHealthChangeSource* SpiderEntity::Health() const
{
    return m_Shield.IsAlive() ? const_cast<HealthEntity*>(&m_Shield) : const_cast<HealthEntity*>(&m_HealthInternal);
}

// Passed on only in the Waiting status; in any other the call is dropped and not remembered. Rain
// has no such condition.
void SpiderEntity::SetSnowState(bool state)
{
    if (m_Status != SpiderStatus::Waiting)
        return;
    if (durnhold::Spider* spider = Spider())
        spider->SetSnowState(state);
}

void SpiderEntity::SetRainState(bool state)
{
    if (durnhold::Spider* spider = Spider())
        spider->SetRainState(state);
}

// Moving -----------------------------------------------------------------------------------------------------

void SpiderEntity::Move(float move)
{
    // The status check stands here and not in MoveInternal, because DockingRoutine has to move the
    // machine while the status is Docking and player input is shut out.
    if (m_Status == SpiderStatus::Mobilized || m_Status == SpiderStatus::CanDocking)
        MoveInternal(move);
}

void SpiderEntity::MoveInternal(float move)
{
    if (IsShopping || m_IsDash)
        return;
    // Input beyond full deflection counts as full: 1.7 becomes 1, so input cannot push the machine
    // past Speed().
    move = move < -1.0f ? -1.0f : (move > 1.0f ? 1.0f : move);
    m_MoveDirection = move;
    if (durnhold::Spider* spider = Spider())
        spider->TryStartMoving(move, Speed());
}

void SpiderEntity::StopForce()
{
    if (durnhold::Spider* spider = Spider())
        spider->FinishMoving(true);
    m_MoveDirection = 0.0f;
}

// Returns true when the machine must stop. It first gathers the units hit, then damages them, and
// only then asks which large ones still stand in the way.
bool SpiderEntity::OnBlockedMovingSpider(std::span<const engine::RaycastHit> hits, bool isStep)
{
    if (hits.empty())
        return false;
    if (StepDamage == 0.0f)
        return true; // without a step-damage bonus anything in the way stops the machine
    // The distinct enemy units hit, in hit order; anything else on the enemy layers blocks.
    std::array<UnitEntity*, Spider::MaxRayHits> units{};
    std::size_t count = 0;
    bool blocked = false;
    const engine::Vec2 position = Position();
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider)
            continue;
        UnitEntity* unit = nullptr;
        // A collider with a receiver handler that yields no unit is passed over. One with neither
        // a handler nor a unit view blocks.
        if (auto* handler = hit.collider->Owner().GetComponent<IContactHealthReceiverHandler>()) {
            unit = dynamic_cast<UnitEntity*>(handler->GetReceiver({position.x, position.y, 0.0f}));
            if (!unit)
                continue;
        } else if (auto* view = hit.collider->Owner().GetComponent<UnitViewCollider>()) {
            unit = view->Unit();
        }
        if (!unit) {
            blocked = true;
            continue;
        }
        // A unit hit through several colliders is entered once, so it takes damage once per call.
        // The size check keeps the write inside the array.
        if (std::find(units.begin(), units.begin() + count, unit) == units.begin() + count && count < units.size())
            units[count++] = unit;
    }
    for (std::size_t i = 0; i < count; ++i) {
        UnitEntity* unit = units[i];
        MobSizeTag* size = unit->SizeTag();
        HealthEntity* health = unit->Health();
        // The damage equals the unit's maximum health, enough for one at full health. It applies
        // on every call, whether or not this is a step. Sizes are compared by tag pointer, so the
        // unit must carry the very tag the description names.
        if (size && size == m_Description.SmallMob && health)
            HealthActions::Damage(this, unit, health->Max(), position);
        if (isStep && size && size == m_Description.LargeMob)
            HealthActions::Damage(this, unit, StepDamage, position);
        // Asked after the damage, so a large unit killed by this very step no longer blocks. With
        // a StepDamage of 30 taken in full, one with 20 health left lets the machine through and
        // one with 50 stops it.
        if (size && size == m_Description.LargeMob && !unit->IsDead())
            blocked = true;
    }
    return blocked;
}

// Hull, shield, talents and death ----------------------------------------------------------------------------

IHealthReceiver* SpiderEntity::HeroReceiver() const { return dynamic_cast<UnitEntity*>(m_Player.HeroEntity()); }

void SpiderEntity::OnDayStarted()
{
    if (!IsShieldOnDayStartedRefillLocked)
        RefillShield();
}

void SpiderEntity::RefillShield()
{
    // The relic bonus decides and not the shield's present health, so a broken shield comes back
    // while a machine without the bonus gets none.
    if (ShieldHealth > 0.0f)
        m_Shield.Revive(HeroReceiver(), 1.0f);
}

const std::vector<TalentDescription*>& SpiderEntity::Talents() const { return m_Description.Talents; }

// Parameters are matched by pointer against the description's tags, and unknown ones are ignored.
// They apply in list order, so a healing power entry strengthens only the heals that come after
// it.
void SpiderEntity::SetTalent(TalentDescription& talent)
{
    for (const ParamData& param : talent.Params) {
        if (!param.Parameter)
            continue;
        if (param.Parameter == m_Description.HealTag) {
            const float max = m_HealthInternal.Max();
            // A heal is a share of the maximum added to the current health. With a maximum of 200,
            // a value of 0.25, a modifier of 0.1 and 50 health left: 50 + 20 + 50 = 120.
            m_HealthInternal.Set(max * param.Value + max * HealingPowerModifier + m_HealthInternal.Current(), HeroReceiver());
        } else if (param.Parameter == m_Description.HealthTag) {
            // The current health rises along with the maximum, so the talent does not leave the
            // hull looking damaged.
            m_HealthInternal.SetHealth(m_HealthInternal.Max() + param.Value, m_HealthInternal.Current() + param.Value);
        } else if (param.Parameter == m_Description.HealingPowerTag) {
            HealingPowerModifier += param.Value;
        }
    }
}

void SpiderEntity::OnDeath()
{
    m_Turrets.SetActive(false);
    // Death is handled once; a further death event from the hull no longer gets here.
    m_HullDeath.Disconnect();
    m_InputConnections.clear(); // nothing acts on a dying machine
    m_MoveDirection = 0.0f;
    durnhold::Spider* spider = Spider();
    // Shared by both endings: called directly without a machine, otherwise handed to Kill. The
    // event fires before IsShowingDeathScreen is read, so a listener of OnSpiderDestroyed can
    // still keep the window away.
    auto destroyed = [this] {
        SdkController::StatIncrease(m_Description.StatDefeat);
        OnSpiderDestroyed();
        if (!IsShowingDeathScreen)
            return;
        // The death window comes with the screens: a scene without it says so and the run goes on.
        if (const WindowsAggregator* windows = WindowsAggregator::Instance()) {
            const bool listed = std::any_of(windows->Windows.begin(), windows->Windows.end(),
                                            [](const WindowAsset* w) { return w && w->ID() == DeathScreen; });
            if (!listed) {
                Log::w(std::string("[SpiderEntity] The scene's windows hold no ") + DeathScreen + "; it is not shown");
                return;
            }
        } else {
            Log::w(std::string("[SpiderEntity] No window manager in the scene: the ") + DeathScreen + " window is not shown");
        }
        WindowsAggregator::SetWindow(DeathScreen, true);
    };
    if (!spider) {
        destroyed();
        return;
    }
    spider->FinishMoving(true);
    spider->Kill(destroyed, false);
}

// Dashes -----------------------------------------------------------------------------------------------------

void SpiderEntity::Dash(bool isUp, std::function<void()> onPrepareDashAnimationCallback)
{
    durnhold::Spider* spider = Spider();
    if (!spider)
        return;
    // Remembered before the walk is ended, then set again both right after and when the dash's
    // preparation is done, so the dash starts from where it was asked for.
    const engine::Vec2 position = Position();
    spider->MoveDirection = 0.0f;
    spider->FinishMoving(false);
    SetPosition(position);
    // Held until the dash's last callback, so the hero can neither get in or out nor the machine
    // undock in the meantime. m_IsDash shuts out walking and docking for the same span.
    m_IsCanChangingAttachingState = false;
    m_IsDash = true;
    m_Turrets.SetIsCanSwitchTurret(false);
    spider->Dash(
        [this, position, callback = std::move(onPrepareDashAnimationCallback)] {
            SetPosition(position);
            m_Turrets.SetActive(false);
            if (ITurret* turret = m_Turrets.Turret())
                turret->SetActive(false);
            if (callback)
                callback();
        },
        [this] {
            m_Turrets.SetActive(true);
            m_IsDash = false;
            if (ITurret* turret = m_Turrets.Turret())
                turret->SetActive(true);
            m_Turrets.SetIsCanSwitchTurret(true);
            m_IsCanChangingAttachingState = true;
        },
        !isUp);
}

engine::Rect SpiderEntity::SpiderBounds() const
{
    durnhold::Spider* spider = Spider();
    if (engine::Collider* collider = spider ? spider->HealthCollider() : nullptr)
        return collider->Bounds();
    const engine::Vec2 at = Position();
    return {at.x, at.y, 0.0f, 0.0f};
}

void SpiderEntity::EndDash(bool isDown)
{
    if (durnhold::Spider* spider = Spider())
        spider->EndDash(isDown);
}

// Docking ----------------------------------------------------------------------------------------------------

void SpiderEntity::Docking()
{
    if (!m_IsDash && m_Status == SpiderStatus::CanDocking)
        DockingProcess();
}

void SpiderEntity::Undocking()
{
    if (!m_IsDash && m_Status == SpiderStatus::Immobilized)
        Undock(false);
}

// One control for both directions: it docks only from CanDocking and undocks only from
// Immobilized. In the statuses between, a press does nothing.
void SpiderEntity::SwitchDockingState()
{
    if (m_IsDash)
        return;
    if (m_Status == SpiderStatus::CanDocking)
        DockingProcess();
    else if (m_Status == SpiderStatus::Immobilized)
        Undock(false);
}

// The task is kept as a member because the approach goes on after this call returns; Deinit clears
// it.
void SpiderEntity::DockingProcess() { m_Docking = DockingRoutine(); }

// Walks the machine to the height of the current entrance in timed steps, then hands over to Dock.
// It ends early when the machine is gone or stuck.
engine::async::Task<void> SpiderEntity::DockingRoutine()
{
    Log::i("Docking");
    SetCurrentStatus(SpiderStatus::Docking);
    DungeonBranchEntity* branch = m_World.CurrentBranch();
    durnhold::Spider* spider = Spider();
    if (!branch || !spider) {
        // Mobilized gives control back to the player; the next Tick may offer docking again if the
        // entrance is in range.
        SetCurrentStatus(SpiderStatus::Mobilized);
        co_return;
    }
    const float entrancePosY = branch->EnterPosition().y;
    // The side the approach starts from: 1 at or above the entrance, -1 below. A change of this
    // sign later shows that the machine has passed the entrance.
    const float directionSign = Position().y - entrancePosY >= 0.0f ? 1.0f : -1.0f;
    const engine::Vec2 finalPosition{Position().x, entrancePosY};
    const float instant = m_Description.DockingRangeInstant;
    // Close enough, the walk is skipped and Dock sets the position directly. With an instant range
    // of 0.5, a distance of 0.3 gives 0.09 against 0.25 and docks at once.
    if (DistanceSquared(Position(), finalPosition) > instant * instant) {
        while (true) {
            spider = Spider();
            if (!spider)
                co_return;
            if (DistanceSquared(Position(), finalPosition) < 1e-10f) {
                spider->MoveDirection = 0.0f;
                spider->FinishMoving(false);
                spider->SetPosition(finalPosition);
                break;
            }
            const double time = engine::Time::TimeSinceStart();
            const engine::Vec2 prevPosition = Position();
            MoveInternal(entrancePosY - Position().y >= 0.0f ? 1.0f : -1.0f);
            co_await engine::async::Delay(DockingStep);
            // The machine may have gone during the wait, so the pointer is fetched again before
            // use.
            spider = Spider();
            if (!spider)
                co_return;
            // Stuck means no change of position over a step although the clock advanced and the
            // machine counts as moving. Without the clock check, a step during which time stood
            // still would pass for a blocked way.
            if (DistanceSquared(prevPosition, Position()) < 1e-10f && engine::Time::TimeSinceStart() > time && spider->IsMoving) {
                Log::i("Docking Failed");
                spider->MoveDirection = 0.0f;
                spider->FinishMoving(false);
                SetCurrentStatus(SpiderStatus::Mobilized);
                co_return;
            }
            // Steps seldom land exactly on the entrance, so passing it also ends the walk. From 8
            // towards 10 the sign is -1; at 10.2 it turns to 1, and Dock puts the machine back to
            // 10.
            const float sign = Position().y - entrancePosY >= 0.0f ? 1.0f : -1.0f;
            if (sign != directionSign || DistanceSquared(Position(), finalPosition) < 1e-10f)
                break;
        }
    }
    Dock(finalPosition);
}

void SpiderEntity::Dock(engine::Vec2 finalPosition)
{
    durnhold::Spider* spider = Spider();
    if (!spider)
        return;
    m_MoveDirection = 0.0f;
    spider->SetPosition(finalPosition);
    // The first callback sets the status before it raises the event, so docking listeners already
    // read Immobilized. The second starts the drill, whose task is kept in m_Drilling and which
    // raises onCaveOpening through its own callback.
    spider->Dock(
        [this] {
            SetCurrentStatus(SpiderStatus::Immobilized);
            m_OnDockingCompleted();
        },
        [this] {
            if (m_Drill)
                m_Drilling = m_Drill->Drill({1, 0, 0}, [this] { onCaveOpening(); });
        });
}

void SpiderEntity::Undock(bool isSilent)
{
    // Refused while the hero is getting in or out, or during a dash. In that case no status
    // changes and OnUndockingCompleted does not fire.
    if (!m_IsCanChangingAttachingState)
        return;
    Log::i("Undocking");
    SetCurrentStatus(SpiderStatus::Undocking);
    durnhold::Spider* spider = Spider();
    auto completed = [this, isSilent] {
        // A normal undock ends at the entrance, so docking is offered again at once; the silent
        // one ends in plain walking. Tick corrects either if the range says otherwise.
        SetCurrentStatus(isSilent ? SpiderStatus::Mobilized : SpiderStatus::CanDocking);
        OnUndockingCompleted();
    };
    if (!spider) {
        completed();
        return;
    }
    spider->Undock(completed, isSilent);
}

// The hero ---------------------------------------------------------------------------------------------------

void SpiderEntity::DeattachPlayer()
{
    // The hero can leave only a docked machine, and only once the seating has fully ended, since
    // m_IsPlayerAttached is set in its last callback.
    if (!m_IsPlayerAttached || m_Status != SpiderStatus::Immobilized)
        return;
    m_Cursor.SetCursorWorldPosition(Position());
    DeattachPlayerInternal();
}

void SpiderEntity::DeattachPlayerInternal()
{
    durnhold::Spider* spider = Spider();
    if (!m_IsCanChangingAttachingState || !spider)
        return;
    m_IsCanChangingAttachingState = false;
    Log::i("Player Deattach");
    // The status changes as the exit begins, but m_IsPlayerAttached clears only in the callback,
    // so AttachPlayer is refused until the hero is out.
    SetCurrentStatus(SpiderStatus::WaitingInSpider);
    m_Turrets.SetActive(false);
    spider->Deattaching([this] {
        m_Player.Subscribe(this);
        if (IUnitEntity* hero = m_Player.HeroEntity()) {
            hero->SetActive(true);
            if (durnhold::Spider* s = Spider())
                hero->SetPosition(s->PlayerModulePosition());
        }
        Log::i("End attached");
        m_IsCanChangingAttachingState = true;
        m_IsPlayerAttached = false;
    });
}

void SpiderEntity::AttachPlayer()
{
    durnhold::Spider* spider = Spider();
    if (m_IsPlayerAttached || m_Status != SpiderStatus::WaitingInSpider || !spider)
        return;
    m_Cursor.SetCursorWorldPosition(Position());
    // A hero already inside the module is seated at once; one elsewhere has to walk there first.
    if (spider->IsPlayerIntoModule)
        AttachPlayerInternal(false);
    else
        MovingToPlayerModule([this] { AttachPlayerInternal(false); });
}

void SpiderEntity::MovingToPlayerModule(std::function<void()> callBack)
{
    if (!m_IsCanChangingAttachingState)
        return;
    m_Walk = WalkToModule(std::move(callBack));
}

engine::async::Task<void> SpiderEntity::WalkToModule(std::function<void()> callBack)
{
    // Held for the whole walk so that no second walk or seat change can start. The hero is
    // unsubscribed for the same span and subscribed again at the end.
    m_IsCanChangingAttachingState = false;
    m_Player.Unsubscribe(this);
    IUnitEntity* hero = m_Player.HeroEntity();
    durnhold::Spider* spider = Spider();
    if (hero && spider) {
        const float speed = m_PlayerDescription.MovementSpeed;
        const float distance = std::sqrt(DistanceSquared(hero->Position(), spider->PlayerModulePosition()));
        // A hero that cannot get there (stuck, or without speed) is seated at the bound.
        const double bound = engine::Time::TimeSinceStart() + (speed > 0.0f ? 2.0 * distance / speed : 0.0) + 1.0;
        while (DistanceSquared(hero->Position(), spider->PlayerModulePosition()) > 0.1f) {
            if (engine::Time::TimeSinceStart() >= bound) {
                Log::w("[SpiderEntity] The walk to the player module did not end in time; the hero is seated");
                break;
            }
            const engine::Vec2 module = spider->PlayerModulePosition();
            hero->Move({module.x - hero->Position().x, module.y - hero->Position().y});
            co_await engine::async::Delay(engine::Time::FixedDeltaTime);
            // Hero and machine may both have gone during the wait, so both are fetched again and
            // the walk ends if either is missing.
            hero = m_Player.HeroEntity();
            spider = Spider();
            if (!hero || !spider)
                break;
        }
        if (hero && spider) {
            hero->Move({0.0f, 0.0f});
            hero->SetPosition(spider->PlayerModulePosition());
        }
    }
    m_Player.Subscribe(this);
    // Freed before the callback, because AttachPlayerInternal returns at once while the lock is
    // held and the hero would never be seated.
    m_IsCanChangingAttachingState = true;
    if (callBack)
        callBack();
}

// Seats the hero: status, turrets and the hidden hero change at once, while m_IsPlayerAttached and
// the lock wait for the machine's callback.
void SpiderEntity::AttachPlayerInternal(bool isSilent)
{
    durnhold::Spider* spider = Spider();
    if (!m_IsCanChangingAttachingState || !spider)
        return;
    m_IsCanChangingAttachingState = false;
    Log::i("Player Attach");
    m_Player.Unsubscribe(this);
    SetCurrentStatus(SpiderStatus::Immobilized);
    m_Turrets.SetActive(true);
    if (IUnitEntity* hero = m_Player.HeroEntity())
        hero->SetActive(false);
    spider->UpdatePlayerView(true, [this] {
        Log::i("End attach");
        m_IsCanChangingAttachingState = true;
        m_IsPlayerAttached = true;
        // The hidden hero is moved to the module too, so it is in the right place when it is shown
        // again.
        if (IUnitEntity* hero = m_Player.HeroEntity())
            if (durnhold::Spider* s = Spider())
                hero->SetPosition(s->PlayerModulePosition());
    }, isSilent);
}

// Follows the hero stepping into or out of the module while unseated. In the other statuses the
// notice is ignored, so a seated hero cannot upset walking or docking.
void SpiderEntity::OnChangeIntoSpider(bool isInto)
{
    if (m_Status == SpiderStatus::Waiting && isInto)
        SetCurrentStatus(SpiderStatus::WaitingInSpider);
    else if (m_Status == SpiderStatus::WaitingInSpider && !isInto)
        SetCurrentStatus(SpiderStatus::Waiting);
}

} // namespace durnhold
