#pragma once
// The combine replicator: every IncomeTime seconds each one built pays the common resource into the wallet,
// and a rare one when talents (or the designer) give it a rare income.
#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class CombineReplicatorDescription : public ReplicatorDescription {
public:
    DURN_ASSET(CombineReplicatorDescription)

    TalentParameterTag* QuantityParam = nullptr;   // added to the limit
    TalentParameterTag* CostParam = nullptr;       // compounded onto a cost modifier of 1
    TalentParameterTag* EfficiencyParam = nullptr; // compounded onto an income modifier of 1
    TalentParameterTag* RareIncomeParam = nullptr; // added to the rare income
    float IncomeTime = 60.0f;      // s between two incomes of one replicator
    int CommonResourceIncome = 5;  // common resource per income
    int RareResourceIncome = 0;    // rare resource per income

    template <class V>
    void Describe(V& v)
    {
        ReplicatorDescription::Describe(v);
        v("QuantityParam", QuantityParam);
        v("CostParam", CostParam);
        v("EfficiencyParam", EfficiencyParam);
        v("RareIncomeParam", RareIncomeParam);
        v("IncomeTime", IncomeTime);
        v("CommonResourceIncome", CommonResourceIncome);
        v("RareResourceIncome", RareResourceIncome);
    }
};

} // namespace durnhold
