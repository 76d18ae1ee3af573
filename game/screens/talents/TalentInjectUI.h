#pragma once
// The run's talent container for the HUD: HUD elements that appear or change with a talent register a
// callback for it, and buying that talent calls them in registration order. One per game scene.
#include <functional>
#include <unordered_map>
#include <vector>

#include "game/core/session/SessionEntityBase.h"
#include "game/hero/talents/ITalentContainer.h"

namespace durnhold {

class TalentInjectUI final : public SessionEntityBase, public ITalentContainer {
public:
    using TalentCallback = std::function<void(TalentDescription&)>;

    // Without a description: a warning, and nothing is registered.
    void Register(TalentDescription* description, TalentCallback onSetDescriptionCallback);

    // ITalentContainer: the talents some element waits for, in first-registration order.
    const std::vector<TalentDescription*>& Talents() const override { return m_Talents; }
    void SetTalent(TalentDescription& talent) override;

private:
    std::unordered_map<const TalentDescription*, std::vector<TalentCallback>> TalentCallbacks;
    std::vector<TalentDescription*> m_Talents;
};

} // namespace durnhold
