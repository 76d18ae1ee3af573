#pragma once
// The dock station at run time: a carried gadget whose stations serving the hero give the speed and drill
// bonus once, however many serve.
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "game/abilities/gadgets/CarriedGadgetAbility.h"
#include "game/hero/IDependenceOnAnotherAbility.h"
#include "game/hero/IDependenceOnPlayer.h"
// complete: the container resolves the injected services by type
#include "game/abilities/gadgets/DocStationDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

class DocStationEntity;
class IUnitEntity;
class PlayerEntity;
class UnitDrillingEntity;

class DocStationAbility final : public CarriedGadgetAbility, public IDependenceOnPlayer, public IDependenceOnAnotherAbility {
public:
    DocStationAbility();
    ~DocStationAbility() override;

    // The description is the first dock station among the hero's ability descriptions; without one it stays off.
    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, InjectedCreatingPrefabsFactory& factory);
    void SetDescription(DocStationDescription& description);
    void InjectHero(PlayerEntity& player, IUnitEntity* hero) override;
    void SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup) override;

    std::vector<DocStationEntity*> DocStations() const;
    bool DocStationIntoSpawner() const { return GadgetIntoSpawner(); }
    int BuffStack() const { return m_BuffStack; }
    float DocStationSpeed() const { return m_DocStationSpeed; }
    int DocStationDamage() const { return m_DocStationDamage; }
    float DocStationRange() const { return m_DocStationRange; }
    float DocStationLifetime() const { return m_DocStationLifetime; }

    // Recomputes the talent-adjusted numbers; public so the talent window's purchase and tests reach it.
    void OnParametersChanged() override;
    // For talents granted outside the tree (and tests): appends a parameter entry, then recomputes.
    void AddParameter(TalentParameterTag* tag, float value);

protected:
    engine::SceneObject* SpawnPointOn(const durnhold::Spider& spider) const override;
    const engine::templates::Template* HatchTemplate() const override;
    const engine::templates::Template* GadgetTemplate() const override;
    std::unique_ptr<CarriedGadgetEntity> MakeGadget(const engine::templates::Template& prefab, engine::Animator& hatch,
                                                    engine::SceneObject& point, engine::ScopedConnection& own) override;

private:
    void OnBuff(bool state);
    UnitDrillingEntity* Drilling() const;

    DocStationDescription* m_Description = nullptr;
    PlayerEntity* m_Player = nullptr;
    engine::Ref<IUnitEntity> m_Hero;
    std::function<IPlayerAbility*(std::type_index)> m_Lookup;
    float m_DocStationRange = 0.0f;
    float m_DocStationLifetime = 0.0f;
    float m_DocStationSpeed = 0.0f;
    int m_DocStationDamage = 0;
    int m_BuffStack = 0;
    float m_LastSpeed = 0.0f;
    int m_LastDamage = 0;
};

} // namespace durnhold
