/*
 * Supplies the carried-gadget base with what is particular to the seismic generator: its spawn
 * point, its templates and the entity built around each new view. Inject picks the description,
 * OnParametersChanged turns it and the talents into four cached values, and these go to a
 * generator when it is made and again on a change. The generators share one list of struck cells,
 * so it shows the latest strike, whichever of them made it.
 */
#include "game/abilities/gadgets/SeismicGeneratorAbility.h"

#include "engine/core/SceneObject.h"
#include "game/abilities/gadgets/SeismicGenerator.h"
#include "game/abilities/gadgets/SeismicGeneratorEntity.h"
#include "game/core/log/Log.h"
#include "game/spider/machine/Spider.h"

namespace durnhold {

SeismicGeneratorAbility::SeismicGeneratorAbility()
    : CarriedGadgetAbility("SeismicGeneratorAbility: the Spider has no seismic-generator spawn point; the generator is off for this run")
{
    // Strike clears this list without giving up its capacity, so waves of up to 512 cells need no
    // new allocation.
    m_BlockPositions.reserve(512);
}

// The generators hold the list of struck cells: they go first.
SeismicGeneratorAbility::~SeismicGeneratorAbility() { Clear(); }

// The first matching description wins and later ones are ignored. A null entry is passed over,
// since dynamic_cast on null yields null.
void SeismicGeneratorAbility::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                                     InjectedCreatingPrefabsFactory& factory)
{
    SetServices(injector, factory);
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* generator = dynamic_cast<SeismicGeneratorDescription*>(description)) {
            SetDescription(*generator);
            return;
        }
    Log::w("SeismicGeneratorAbility: no SeismicGeneratorDescription among the hero's abilities; the generator stays off");
}

void SeismicGeneratorAbility::SetDescription(SeismicGeneratorDescription& description)
{
    m_Description = &description;
    // Bound after m_Description is stored, so an override reached from the base already finds it.
    BindDescription(description);
}

engine::SceneObject* SeismicGeneratorAbility::SpawnPointOn(const durnhold::Spider& spider) const
{
    return spider.SeismicGeneratorSpawnPoint();
}

const engine::templates::Template* SeismicGeneratorAbility::HatchTemplate() const
{
    return m_Description ? m_Description->SeismicGeneratorSpawner : nullptr;
}

const engine::templates::Template* SeismicGeneratorAbility::GadgetTemplate() const
{
    return m_Description ? m_Description->SeismicGeneratorPrefab : nullptr;
}

std::vector<SeismicGeneratorEntity*> SeismicGeneratorAbility::SeismicGenerators() const
{
    std::vector<SeismicGeneratorEntity*> generators;
    // The downcast relies on MakeGadget building nothing but SeismicGeneratorEntity. The pointers
    // returned are not owning and last only as long as their gadgets.
    for (const Live& live : Gadgets())
        generators.push_back(static_cast<SeismicGeneratorEntity*>(live.Gadget.get()));
    return generators;
}

// The generator waits under the spawn point itself.
std::unique_ptr<CarriedGadgetEntity> SeismicGeneratorAbility::MakeGadget(const engine::templates::Template& prefab, engine::Animator&,
                                                                         engine::SceneObject& point, engine::ScopedConnection&)
{
    // Needs m_Description set; before that GadgetTemplate has no prefab to offer.
    SeismicGenerator* view = Factory()->Instantiate<SeismicGenerator>(prefab, point.Position(), 0.0f, &point);
    if (!view)
        return nullptr;
    view->Init(point, *m_Description);
    auto generator = std::make_unique<SeismicGeneratorEntity>(*m_Description, *view, Factory(), World(), m_BlockPositions);
    // The entity starts with a WaveCooldown of 0, which would make a wave due at every step, so it
    // gets the current values before it is handed over.
    generator->SetParams(m_Lifetime, m_WaveCooldown, m_Range, m_Damage);
    return generator;
}

void SeismicGeneratorAbility::OnParametersChanged()
{
    if (!m_Description)
        return;
    const SeismicGeneratorDescription& d = *m_Description;
    // Each value is worked out from the description's base and not from the previous result, so
    // repeated calls do not stack the bonuses.
    SetCooldown(ApplyParameter(d.CooldownParam, d.Cooldown));
    m_Range = ApplyParameter(d.RangeParam, d.Range);
    m_Lifetime = ApplyParameter(d.TimeParam, d.Lifetime);
    m_Damage = ApplyParameter(d.DamageParam, d.Damage);
    m_WaveCooldown = ApplyParameter(d.WaveCooldownParam, d.WaveCooldown);
    // A new cooldown counts from the wave already sent: after one at 10 s of life, going from 7 to
    // 5 makes the next due at 15 instead of 17.
    for (const Live& live : Gadgets())
        static_cast<SeismicGeneratorEntity&>(*live.Gadget).SetParams(m_Lifetime, m_WaveCooldown, m_Range, m_Damage);
}

} // namespace durnhold
