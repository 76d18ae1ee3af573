/*
 * Keeps one flat list of (tag, value) entries and answers each query by walking it, so a talent's
 * effect lasts as long as its entries stay in the list.
 */
#include "game/hero/talents/TalentContainer.h"

#include <algorithm>

#include "game/hero/talents/AbilityDescription.h"
#include "game/hero/talents/TalentDescription.h"

namespace durnhold {

const std::vector<TalentDescription*>& TalentContainer::Talents() const
{
    // A shared empty list, so the returned reference stays valid without a description.
    static const std::vector<TalentDescription*> none;
    return m_AbilityDescription ? m_AbilityDescription->Talents : none;
}

void TalentContainer::SetTalent(TalentDescription& talent)
{
    m_ParamsData.insert(m_ParamsData.end(), talent.Params.begin(), talent.Params.end());
    OnParametersChanged();
}

float TalentContainer::AccumulateParameter(const TalentParameterTag* parameter) const
{
    if (!parameter)
        return 0.0f;
    float sum = 0.0f;
    for (const ParamData& entry : m_ParamsData)
        if (entry.Parameter == parameter)
            sum += entry.Value;
    return sum;
}

float TalentContainer::ApplyParameter(const TalentParameterTag* parameter, float value) const
{
    if (!parameter)
        return value;
    // Entries compound on the running value: 100 with entries 0.5 and 0.2 becomes 150 and then
    // 180, not 170.
    for (const ParamData& entry : m_ParamsData)
        if (entry.Parameter == parameter)
            value += value * entry.Value;
    return value;
}

bool TalentContainer::HasParameter(const TalentParameterTag* parameter) const
{
    return std::any_of(m_ParamsData.begin(), m_ParamsData.end(), [parameter](const ParamData& entry) { return entry.Parameter == parameter; });
}

// Unlike SetTalent(), this does not call OnParametersChanged(), so the subclass has to recompute
// by itself where it matters.
void TalentContainer::SetParameter(TalentParameterTag* parameter, float value) { m_ParamsData.push_back({parameter, value}); }

void TalentContainer::RemoveParameter(const TalentParameterTag* parameter)
{
    std::erase_if(m_ParamsData, [parameter](const ParamData& entry) { return entry.Parameter == parameter; });
}

} // namespace durnhold
