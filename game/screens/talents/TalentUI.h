#pragma once
// The base of HUD elements that appear or change with one talent: at injection it registers with the run's
// HUD talent service, and when that talent is bought OnSetDescription is called (with an optional parameter
// set, only for a talent whose parameters name it).
#include <memory>

#include "engine/core/Component.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/TalentDescription.h"

namespace durnhold {

class TalentInjectUI;

class TalentUI : public engine::Component {
public:
    TalentDescription* EnabledTalent = nullptr;
    TalentParameterTag* OptionalParameter = nullptr;

    void Inject(TalentInjectUI* talentInjectUI);

protected:
    virtual void OnSetDescription(TalentDescription& talent) = 0;

    template <class V>
    void DescribeTalent(V& v)
    {
        v("EnabledTalent", EnabledTalent);
        v("OptionalParameter", OptionalParameter);
    }

private:
    void OnTalent(TalentDescription& talent);

    // Lets the registered callback know whether this element is still there.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace durnhold
