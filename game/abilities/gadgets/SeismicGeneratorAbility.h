#pragma once
// The seismic generator at run time: a carried gadget whose waves break the blocks around it. Talents reach
// the generators already in the wall.
#include <vector>

#include "engine/core/Math.h"
#include "game/abilities/gadgets/CarriedGadgetAbility.h"
// complete: the container resolves the injected services by type
#include "game/abilities/gadgets/SeismicGeneratorDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/TalentInjector.h"

namespace durnhold {

class SeismicGeneratorEntity;

class SeismicGeneratorAbility final : public CarriedGadgetAbility {
public:
    SeismicGeneratorAbility();
    ~SeismicGeneratorAbility() override;

    void Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector, InjectedCreatingPrefabsFactory& factory);
    void SetDescription(SeismicGeneratorDescription& description);
    void OnParametersChanged() override;

    std::vector<SeismicGeneratorEntity*> SeismicGenerators() const;
    bool SeismicGeneratorIntoSpawner() const { return GadgetIntoSpawner(); }
    // The cells the last wave struck.
    const std::vector<engine::Vec3Int>& LastBlockPositions() const { return m_BlockPositions; }

protected:
    engine::SceneObject* SpawnPointOn(const durnhold::Spider& spider) const override;
    const engine::templates::Template* HatchTemplate() const override;
    const engine::templates::Template* GadgetTemplate() const override;
    std::unique_ptr<CarriedGadgetEntity> MakeGadget(const engine::templates::Template& prefab, engine::Animator& hatch,
                                                    engine::SceneObject& point, engine::ScopedConnection& own) override;

private:
    SeismicGeneratorDescription* m_Description = nullptr;
    std::vector<engine::Vec3Int> m_BlockPositions;
    float m_Range = 0.0f, m_Lifetime = 0.0f, m_Damage = 0.0f, m_WaveCooldown = 0.0f;
};

} // namespace durnhold
