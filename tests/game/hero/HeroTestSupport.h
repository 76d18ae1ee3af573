#pragma once
// Stand-ins for the hero's tests: a talent-bearing ability that opens its arithmetic, a container that
// records what it takes, talents made in code, a movement input raised by hand and a hero factory making
// real units.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/core/session/ISessionFactory.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/ITalentContainer.h"
#include "game/hero/talents/TalentContainer.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/input/interfaces/IMovementInput.h"
#include "game/units/IUnitEntity.h"
#include "tests/game/units/UnitsTestSupport.h"

namespace herotest {

// A talent container whose recomputations are counted and whose helpers the tests call.
class OpenContainer final : public durnhold::TalentContainer {
public:
    using TalentContainer::AccumulateParameter;
    using TalentContainer::ApplyParameter;
    using TalentContainer::HasParameter;
    using TalentContainer::RemoveParameter;
    using TalentContainer::SetAbilityDescription;
    using TalentContainer::SetParameter;

    int recomputations = 0;

protected:
    void OnParametersChanged() override { ++recomputations; }
};

// Takes the talents it lists and records them in order.
class RecordingContainer final : public durnhold::ITalentContainer {
public:
    const std::vector<durnhold::TalentDescription*>& Talents() const override { return talents; }
    void SetTalent(durnhold::TalentDescription& talent) override { taken.push_back(&talent); }

    std::vector<durnhold::TalentDescription*> talents;
    std::vector<durnhold::TalentDescription*> taken;
};

// Talents and branches that live as long as the fixture.
class TalentShelf {
public:
    durnhold::TalentDescription& Talent(bool isLocked = true, bool isSecret = false, bool isConsumable = false)
    {
        auto& t = *m_Talents.emplace_back(std::make_unique<durnhold::TalentDescription>());
        t.IsLocked = isLocked;
        t.IsSecret = isSecret;
        t.IsConsumable = isConsumable;
        return t;
    }
    durnhold::BranchDescription& Branch(bool status, std::vector<durnhold::TalentData> entries)
    {
        auto& b = *m_Branches.emplace_back(std::make_unique<durnhold::BranchDescription>());
        b.Status = status;
        b.Talents = std::move(entries);
        return b;
    }
    static durnhold::TalentData Entry(durnhold::TalentDescription& talent, int row, std::vector<durnhold::TalentDescription*> unlocks = {})
    {
        durnhold::TalentData d;
        d.Talent = &talent;
        d.Position = {0, row};
        d.Unlocks = std::move(unlocks);
        return d;
    }

private:
    std::vector<std::unique_ptr<durnhold::TalentDescription>> m_Talents;
    std::vector<std::unique_ptr<durnhold::BranchDescription>> m_Branches;
};

class FakeMovementInput final : public durnhold::IMovementInput {
public:
    engine::Event<engine::Vec2>& OnInput() override { return m_OnInput; }
    float Horizontal() const override { return 0.0f; }
    float Vertical() const override { return 0.0f; }

private:
    engine::Event<engine::Vec2> m_OnInput;
};

// Makes real units over the rig's scene and remembers where it was asked to.
class RigFactory final : public durnhold::ISessionFactory<durnhold::IUnitEntity, engine::Vec3> {
public:
    RigFactory(unitstest::UnitRig& rig, engine::Scene& scene) : m_Rig(rig), m_Scene(scene) {}
    std::unique_ptr<durnhold::IUnitEntity> Create(engine::Vec3 position) override
    {
        positions.push_back(position);
        return m_Rig.MakeUnit(m_Scene, "Hero", {position.x, position.y});
    }
    std::vector<engine::Vec3> positions;

private:
    unitstest::UnitRig& m_Rig;
    engine::Scene& m_Scene;
};

} // namespace herotest
