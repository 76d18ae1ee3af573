/*
 * Turns player input and gun events into pulled, stored and scrapped objects. Inject has to run
 * before InjectHero, because the latter calls Init, which reads the description, the factory and
 * the relic tier. From then on the input events switch m_IsSucking, FixedTick applies forces while
 * it is set, and the gun's events lead to SuckItem, ScrapStorage and ResetState. The storage holds
 * pointers to resource descriptions rather than the resources, which leave the level when they are
 * taken in.
 */
#include "game/abilities/hoover/ResourceHooverEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/abilities/hoover/HooverItem.h"
#include "game/abilities/hoover/ICarriedItem.h"
#include "game/abilities/hoover/ICarriedItemsContainer.h"
#include "game/abilities/hoover/ResourceHooverUI.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/UnitEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {
namespace {
constexpr float Rad2Deg = 57.29578f;

engine::Vec3 AsPoint(engine::Vec2 p) { return {p.x, p.y, 0.0f}; }

// Takes the item out of the level's loot list; the returned reference keeps it alive while it is disposed.
std::shared_ptr<ResourceEntity> TakeFromLevel(WorldEntity& world, ResourceEntity* item)
{
    auto& loot = world.LevelResources();
    auto it = std::find_if(loot.begin(), loot.end(), [item](const auto& entry) { return entry.get() == item; });
    if (it == loot.end())
        return nullptr;
    // Moving the pointer out before the erase matters: erasing an entry that held the last
    // reference would destroy the item while the caller still has to dispose of it.
    std::shared_ptr<ResourceEntity> keep = std::move(*it);
    loot.erase(it);
    return keep;
}
} // namespace

ResourceHooverEntity::~ResourceHooverEntity() = default;

void ResourceHooverEntity::Inject(ResourceHooverDescription& description, ScrapProvider& provider, IAimInput& aimInput,
                                  InjectedCreatingPrefabsFactory* factory)
{
    m_Description = &description;
    m_Provider = &provider;
    m_AimInput = &aimInput;
    m_Factory = factory;
    // Both handlers capture this, so the scoped connections are members and end with the entity.
    m_AltPush = aimInput.OnAlternativePush().AddScoped([this] { OnSuckStart(); });
    m_AltRelease = aimInput.OnAlternativeRelease().AddScoped([this] { OnSuckFinish(); });
}

void ResourceHooverEntity::InjectHero(PlayerEntity& player, IUnitEntity* hero)
{
    m_Player = &player;
    m_Hero = hero;
    Init();
}

int ResourceHooverEntity::StorageSize() const
{
    if (!m_Description)
        return 0;
    return m_Description->StorageSize + static_cast<int>(m_Description->Bonus(m_Description->StorageTag));
}

int ResourceHooverEntity::StorageTier() const { return m_Description ? m_Description->Tier() : 0; }

ResourceHooverUI* ResourceHooverEntity::Indicator() const { return dynamic_cast<ResourceHooverUI*>(m_IndicatorRef.Get()); }

// Builds everything that depends on the hero. The storage is emptied before the indicator is
// created, so the indicator's first refresh sees an empty storage.
void ResourceHooverEntity::Init()
{
    auto* unit = dynamic_cast<UnitEntity*>(m_Hero.Get());
    SetDrillGun(unit ? unit->GetComponent<DrillGun>() : nullptr);
    m_Storage.clear();
    // A negative size must be raised to 0 first, as the cast to an unsigned type would turn it
    // into a huge reservation.
    m_Storage.reserve(static_cast<std::size_t>(std::max(StorageSize(), 0)));
    // Gadget abilities the run does not have yet are left out, never held as none.
    m_CarriedItemsContainers.clear();
    if (m_Player)
        for (PlayerAbilitySlot slot : {PlayerAbilitySlot::BombAbility, PlayerAbilitySlot::DocStationAbility,
                                       PlayerAbilitySlot::SeismicGeneratorAbility})
            if (auto* container = dynamic_cast<ICarriedItemsContainer*>(m_Player->Ability(static_cast<std::size_t>(slot))))
                m_CarriedItemsContainers.push_back(container);
    if (m_Factory && m_Description && m_Description->PrefabUI && unit)
        if (auto* indicator = m_Factory->Instantiate<ResourceHooverUI>(*m_Description->PrefabUI)) {
            unit->PickUp(indicator->Owner());
            indicator->Init(*this);
            m_IndicatorRef = indicator;
        }
    if (DrillGun* gun = m_DrillGun.Get())
        gun->SetGunLevel(StorageTier());
}

// Drops the handlers on the previous gun before it takes the new one, so only one gun drives the
// vacuum. With null the vacuum is left without a gun and sucking cannot start.
void ResourceHooverEntity::SetDrillGun(DrillGun* gun)
{
    m_DrillGun = gun;
    m_ItemSuck.Disconnect();
    m_Unloading.Disconnect();
    m_GunReset.Disconnect();
    if (!gun)
        return;
    m_ItemSuck = gun->OnItemSuck.AddScoped([this](engine::SceneObject& item) { SuckItem(item); });
    m_Unloading = gun->OnStartUnloading.AddScoped([this] { ScrapStorage(); });
    m_GunReset = gun->OnResetState.AddScoped([this](DrillGun::DrillGunState state) { ResetState(state); });
}

// Refused without a gun, without a player whose input is subscribed, or while an object is latched
// to the barrel.
void ResourceHooverEntity::OnSuckStart()
{
    DrillGun* gun = m_DrillGun.Get();
    if (!gun || !m_Player || !m_Player->IsInputSubscribed() || gun->HooverItem())
        return;
    // The reset comes before m_IsSucking is set. If it reports the Sucking state through
    // OnResetState, OnSuckFinish then finds nothing to stop.
    gun->ResetState();
    m_IsSucking = true;
    gun->StartSucking();
}

// Tells the gun to stop only if sucking was under way, but clears the flag even when the gun is
// gone.
void ResourceHooverEntity::OnSuckFinish()
{
    if (m_IsSucking)
        if (DrillGun* gun = m_DrillGun.Get())
            gun->StopSucking();
    m_IsSucking = false;
}

// Keeps m_IsSucking in step when the gun itself leaves the Sucking state; resets from other states
// are ignored.
void ResourceHooverEntity::ResetState(DrillGun::DrillGunState state)
{
    if (state == DrillGun::DrillGunState::Sucking)
        OnSuckFinish();
}

// Takes the arc cosine of the normalised dot product. For (1, 0) and (1, 1) the dot is 1 and s is
// about 1.414, so the result is 45 degrees.
float ResourceHooverEntity::AngleBetween(engine::Vec2 direction, engine::Vec2 offset)
{
    const float s = std::sqrt(direction.SqrLength() * offset.SqrLength());
    if (s < 1e-15f)
        return 0.0f;
    const float dot = direction.x * offset.x + direction.y * offset.y;
    // Rounding can push the quotient slightly past 1 for parallel vectors, where acos would give
    // NaN; the clamp prevents that.
    return std::acos(std::clamp(dot / s, -1.0f, 1.0f)) * Rad2Deg;
}

// Pulls once per physics step. Distances are compared squared to save a root, and the cone is
// measured to either side of the barrel's direction, so 30 degrees covers 60 in total.
void ResourceHooverEntity::FixedTick()
{
    DrillGun* gun = m_DrillGun.Get();
    if (!gun || !m_IsSucking || !gun->CanSucking() || !m_Description)
        return;
    const engine::Vec2 p = gun->GunBarrelPosition();
    const engine::Vec2 d = gun->GunDirection();
    const float reach = m_Description->Distance.y + m_Description->Bonus(m_Description->DistanceTag);
    const float reach2 = reach * reach;
    const float cone = m_Description->Angle + m_Description->Bonus(m_Description->AngleTag);
    const float force = m_Description->VacuumPower + m_Description->Bonus(m_Description->ForceTag);
    const float inner2 = m_Description->Distance.x * m_Description->Distance.x;
    const engine::Vec3 point = AsPoint(p);
    if (m_World) {
        const auto& loot = m_World->LevelResources();
        for (std::size_t i = 0; i < loot.size(); ++i) {
            ResourceEntity* item = loot[i].get();
            if (!item || item->IsIgnoreHoover())
                continue;
            const engine::Vec2 o = item->Position() - p;
            const float dist2 = o.SqrLength();
            // Inside the inner distance the cone is not checked and the full force applies.
            if (dist2 < inner2)
                item->PushOut(point, force);
            else if (dist2 < reach2 && AngleBetween(d, o) < cone)
                item->PushOut(point, force * (1.0f - m_Description->VacuumPowerCurve.Evaluate(dist2 / reach2)));
        }
    }
    // Carried items have no inner zone: they must be inside the cone at any distance, and locked
    // ones are left alone.
    for (ICarriedItemsContainer* container : m_CarriedItemsContainers)
        for (ICarriedItem* item : container->CarriedItems()) {
            if (!item || item->PickLocked())
                continue;
            const engine::Vec2 o = item->Position() - p;
            const float dist2 = o.SqrLength();
            if (dist2 < reach2 && AngleBetween(d, o) < cone)
                item->PushOut(point, force * (1.0f - m_Description->VacuumPowerCurve.Evaluate(dist2 / reach2)));
        }
}

void ResourceHooverEntity::SuckItem(engine::SceneObject& item)
{
    DrillGun* gun = m_DrillGun.Get();
    if (!m_IsSucking || !gun)
        return;
    // The handle sits on the touched object's parent, or on the object itself when its collider is its own.
    HooverItem* handle = item.Parent() ? item.Parent()->GetComponent<HooverItem>() : nullptr;
    if (!handle)
        handle = item.GetComponent<HooverItem>();
    if (handle) {
        // An object with a handle that refuses picking is ignored, and does not fall through to
        // the storage.
        if (!handle->CanPick())
            return;
        gun->SetHooverItem(handle);
        handle->SetJoint(*gun);
        // Sucking ends once something is latched; OnSuckStart then refuses until the gun lets go
        // of it.
        OnSuckFinish();
        return;
    }
    AddItemToStorage(item.Position());
}

void ResourceHooverEntity::AddItemToStorage(engine::Vec2 position)
{
    // Fullness is tested before the lookup, so OnStorageFilled is raised even when no resource is
    // found at the position. The touched resource stays in the level.
    if (static_cast<int>(m_Storage.size()) >= StorageSize()) {
        OnStorageFilled.Raise();
        return;
    }
    ResourceEntity* item = m_World ? m_World->GetResourceAtPosition(position) : nullptr;
    if (!item || item->IsIgnoreHoover())
        return;
    m_Storage.push_back(item->Description());
    // The list may hold the last reference: keep the item alive until it is out of the list.
    std::shared_ptr<ResourceEntity> keep = TakeFromLevel(*m_World, item);
    item->Dispose();
    OnStorageChanged.Raise();
}

// Handles the stored resources first, then the latched object; either part may have nothing to do.
void ResourceHooverEntity::ScrapStorage()
{
    if (!m_Storage.empty()) {
        // The provider has to be told before the clear, since it is handed the storage list
        // itself.
        if (m_Provider)
            m_Provider->NotifyScrap(m_Storage);
        m_Storage.clear();
        OnStorageChanged.Raise();
    }
    DrillGun* gun = m_DrillGun.Get();
    HooverItem* handle = gun ? gun->HooverItem() : nullptr;
    if (!handle || !handle->CanBeScraped || !m_World)
        return;
    // The latched object counts as loot only if the level finds a resource at the handle's
    // position; otherwise it stays latched.
    ResourceEntity* item = m_World->GetResourceAtPosition(handle->Position());
    if (!item)
        return;
    std::shared_ptr<ResourceEntity> keep = TakeFromLevel(*m_World, item);
    // The handle goes with the item's object: let go of it first.
    gun->TryDropHooverItem();
    item->Dispose();
    // The item is already disposed here but still a live object, because keep holds a reference
    // until the function returns.
    if (m_Provider)
        m_Provider->NotifyScrap(item);
}

} // namespace durnhold
