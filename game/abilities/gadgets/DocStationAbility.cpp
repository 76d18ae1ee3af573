/*
 * Works out the station's talent-adjusted numbers, builds stations with them, and gives the hero a
 * speed and drill bonus while at least one station serves. Each station's OnBuff signal moves a
 * shared count, and the bonus is added or taken off only when that count crosses zero. The
 * modifiers are changed by adding and subtracting, so the amount in force must be tracked exactly;
 * OnParametersChanged therefore swaps the old amount for the new one while the bonus is on. The
 * hero and the drill are fetched at each use and skipped when absent.
 */
#include "game/abilities/gadgets/DocStationAbility.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/gadgets/DocStation.h"
#include "game/abilities/gadgets/DocStationEntity.h"
#include "game/core/log/Log.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/Spider.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {

DocStationAbility::DocStationAbility()
    : CarriedGadgetAbility("DocStationAbility: the Spider has no dock-station spawn point; the dock station is off for this run")
{
}

DocStationAbility::~DocStationAbility()
{
    // The hero service may be going too: the bonus withdrawn here reaches only the hero unit.
    m_Lookup = nullptr;
    // Called here rather than left to the base destructor: a station that goes may still report to
    // OnBuff, which needs this class's own members alive.
    Clear();
}

void DocStationAbility::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                               InjectedCreatingPrefabsFactory& factory)
{
    SetServices(injector, factory);
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* station = dynamic_cast<DocStationDescription*>(description)) {
            SetDescription(*station);
            return;
        }
    Log::w("DocStationAbility: no DocStationDescription among the hero's abilities; the dock station stays off");
}

void DocStationAbility::SetDescription(DocStationDescription& description)
{
    m_Description = &description;
    BindDescription(description);
}

void DocStationAbility::InjectHero(PlayerEntity& player, IUnitEntity* hero)
{
    // Has to come before stations are made, since each takes the player at construction and this
    // call does not update existing ones.
    m_Player = &player;
    m_Hero = hero;
}

void DocStationAbility::SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup) { m_Lookup = std::move(lookup); }

UnitDrillingEntity* DocStationAbility::Drilling() const
{
    // Null until SetFuncSet has run, and again during destruction; callers then leave the drill
    // modifier alone.
    return m_Lookup ? dynamic_cast<UnitDrillingEntity*>(m_Lookup(typeid(UnitDrillingEntity))) : nullptr;
}

engine::SceneObject* DocStationAbility::SpawnPointOn(const durnhold::Spider& spider) const { return spider.DocStantionSpawnPoint(); }

const engine::templates::Template* DocStationAbility::HatchTemplate() const
{
    return m_Description ? m_Description->DocStationSpawner : nullptr;
}

const engine::templates::Template* DocStationAbility::GadgetTemplate() const
{
    return m_Description ? m_Description->DocStationPrefab : nullptr;
}

std::vector<DocStationEntity*> DocStationAbility::DocStations() const
{
    std::vector<DocStationEntity*> stations;
    // The cast holds because MakeGadget creates nothing but DocStationEntity objects. The returned
    // pointers are borrowed, so they are good only while the gadgets in this list live.
    for (const Live& live : Gadgets())
        stations.push_back(static_cast<DocStationEntity*>(live.Gadget.get()));
    return stations;
}

// The station hangs under the hatch while it waits there.
std::unique_ptr<CarriedGadgetEntity> DocStationAbility::MakeGadget(const engine::templates::Template& prefab, engine::Animator& hatch,
                                                                   engine::SceneObject& point, engine::ScopedConnection& own)
{
    DocStation* view = Factory()->Instantiate<DocStation>(prefab, point.Position(), 0.0f, &hatch.Owner());
    if (!view)
        return nullptr;
    // The description can be dereferenced because GadgetTemplate yields a prefab only when one is
    // set.
    view->Init(point, *m_Description);
    auto station = std::make_unique<DocStationEntity>(*view, m_Player);
    // A new station starts with the current numbers; OnParametersChanged passes on later changes.
    station->SetParams(m_DocStationLifetime, m_DocStationRange);
    // The connection goes to the caller through own, and OnBuff is reached only as long as that
    // connection is kept.
    own = station->OnBuff.AddScoped([this](bool state) { OnBuff(state); });
    return station;
}

void DocStationAbility::OnBuff(bool state)
{
    const int before = m_BuffStack;
    m_BuffStack += state ? 1 : -1;
    UnitDrillingEntity* drill = Drilling();
    IUnitEntity* hero = m_Hero.Get();
    // For two stations the count runs 0, 1, 2, 1, 0: the first step adds the bonus, the two middle
    // ones change nothing, and the last takes it off.
    if (before <= 0 && m_BuffStack > 0) {
        if (drill)
            drill->SetCustomDamageModifier(drill->CustomDamageModifier() + m_DocStationDamage);
        if (hero)
            hero->SetMovingSpeedModifier(hero->MovingSpeedModifier() + m_DocStationSpeed);
        m_LastDamage = m_DocStationDamage;
        m_LastSpeed = m_DocStationSpeed;
    } else if (before > 0 && m_BuffStack <= 0) {
        // Subtracting the current value is right even after a talent change, because
        // OnParametersChanged has already swapped the applied amount for it.
        if (drill)
            drill->SetCustomDamageModifier(drill->CustomDamageModifier() - m_DocStationDamage);
        if (hero)
            hero->SetMovingSpeedModifier(hero->MovingSpeedModifier() - m_DocStationSpeed);
    }
}

void DocStationAbility::AddParameter(TalentParameterTag* tag, float value)
{
    // Stored first, as the recalculation reads the parameter entries.
    SetParameter(tag, value);
    OnParametersChanged();
}

void DocStationAbility::OnParametersChanged()
{
    if (!m_Description)
        return;
    const DocStationDescription& d = *m_Description;
    SetCooldown(ApplyParameter(d.CooldownParam, d.Cooldown));
    m_DocStationRange = ApplyParameter(d.SizeParam, d.Range);
    m_DocStationLifetime = ApplyParameter(d.TimeParam, d.Lifetime);
    m_DocStationSpeed = ApplyParameter(d.SpeedParam, d.SpeedEfficiency);
    // Whole multiples only: the default 0.3 adds no drill damage until talents bring the sum to 1.
    m_DocStationDamage = static_cast<int>(std::trunc(d.DamageEfficiency + AccumulateParameter(d.DamageParam)));
    // Stations already placed take the new lifetime and range too, not just those made later.
    for (const Live& live : Gadgets())
        static_cast<DocStationEntity&>(*live.Gadget).SetParams(m_DocStationLifetime, m_DocStationRange);
    // Replaces the applied share without touching other contributions: a speed modifier of 1.5
    // that includes an old bonus of 0.5 becomes 1.75 when the new bonus is 0.75.
    if (m_BuffStack > 0) {
        if (IUnitEntity* hero = m_Hero.Get())
            hero->SetMovingSpeedModifier(hero->MovingSpeedModifier() - m_LastSpeed + m_DocStationSpeed);
        if (UnitDrillingEntity* drill = Drilling())
            drill->SetCustomDamageModifier(drill->CustomDamageModifier() - m_LastDamage + m_DocStationDamage);
    }
    // Updated only after the swap above, which still needs the old amounts; done earlier, the swap
    // would cancel itself out and the hero would keep the old bonus.
    m_LastDamage = m_DocStationDamage;
    m_LastSpeed = m_DocStationSpeed;
}

} // namespace durnhold
