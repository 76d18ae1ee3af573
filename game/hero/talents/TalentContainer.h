#pragma once
// The base of the hero's talent-bearing abilities: it gathers the parameters of the talents taken so far, in
// the order taken, and lets the ability recompute its numbers from them. A parameter list only grows through
// SetTalent and SetParameter and shrinks only through RemoveParameter; a new run makes new abilities.
#include <vector>

#include "game/hero/talents/ITalentContainer.h"
#include "game/hero/talents/ParamData.h"

namespace durnhold {

class AbilityDescription;

class TalentContainer : public ITalentContainer {
public:
    // The talents of the ability's description; none before the description arrives.
    const std::vector<TalentDescription*>& Talents() const override;
    // Appends the talent's parameters in its order, then lets the ability recompute. A talent taken twice
    // adds its parameters twice.
    void SetTalent(TalentDescription& talent) override;

    durnhold::AbilityDescription* AbilityDescription() const { return m_AbilityDescription; }
    const std::vector<ParamData>& ParamsData() const { return m_ParamsData; }

protected:
    // The subclass stores its own description here when it is injected.
    void SetAbilityDescription(durnhold::AbilityDescription* description) { m_AbilityDescription = description; }
    virtual void OnParametersChanged() = 0;

    // The sum of the tag's values in list order; 0 for none or without entries.
    float AccumulateParameter(const TalentParameterTag* parameter) const;
    // value scaled by (1 + entry) for every entry of the tag, in list order; value itself for none.
    float ApplyParameter(const TalentParameterTag* parameter, float value) const;
    // Whether any entry has the tag, none included.
    bool HasParameter(const TalentParameterTag* parameter) const;
    // Appends an entry that comes from no talent; never replaces one.
    void SetParameter(TalentParameterTag* parameter, float value);
    // Removes every entry of the tag, keeping the order of the rest: a one-shot parameter applied once.
    void RemoveParameter(const TalentParameterTag* parameter);

private:
    durnhold::AbilityDescription* m_AbilityDescription = nullptr;
    std::vector<ParamData> m_ParamsData;
};

} // namespace durnhold
