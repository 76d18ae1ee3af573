#pragma once
// Whatever a bought talent reaches: a hero ability, the Spider, the turrets, the HUD's talent service. It
// lists the talents it takes and applies one when the talent tree hands it over.
#include <vector>

namespace durnhold {

class TalentDescription;

class ITalentContainer {
public:
    virtual ~ITalentContainer() = default;
    // Valid until the container changes or goes.
    virtual const std::vector<TalentDescription*>& Talents() const = 0;
    virtual void SetTalent(TalentDescription& talent) = 0;
};

} // namespace durnhold
