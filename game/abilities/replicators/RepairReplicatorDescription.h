#pragma once
// The repair replicator: every RepairDelay seconds each one built mends the Spider's hull.
#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class RepairReplicatorDescription : public ReplicatorDescription {
public:
    DURN_ASSET(RepairReplicatorDescription)

    TalentParameterTag* QuantityParam = nullptr;   // added to the limit
    TalentParameterTag* CostParam = nullptr;       // compounded onto a cost modifier of 1
    TalentParameterTag* EfficiencyParam = nullptr; // compounded onto a repair efficiency of 1
    float RepairDelay = 30.0f; // s between two repairs of one replicator
    float RepairValue = 5.0f;  // hull points per repair, before efficiency

    template <class V>
    void Describe(V& v)
    {
        ReplicatorDescription::Describe(v);
        v("QuantityParam", QuantityParam);
        v("CostParam", CostParam);
        v("EfficiencyParam", EfficiencyParam);
        v("RepairDelay", RepairDelay);
        v("RepairValue", RepairValue);
    }
};

} // namespace durnhold
