/*
 * Keeps a list of callbacks for each talent, which Register extends and SetTalent runs for the
 * talent it is given.
 */
#include "game/screens/talents/TalentInjectUI.h"

#include "game/core/log/Log.h"

namespace durnhold {

void TalentInjectUI::Register(TalentDescription* description, TalentCallback onSetDescriptionCallback)
{
    if (!description) {
        Log::w("TalentInjectUI - description is null. Skip registering");
        return;
    }
    auto& callbacks = TalentCallbacks[description];
    // Only the first callback adds the talent to m_Talents, so three callbacks for one talent
    // still make one entry.
    if (callbacks.empty())
        m_Talents.push_back(description);
    callbacks.push_back(std::move(onSetDescriptionCallback));
}

void TalentInjectUI::SetTalent(TalentDescription& talent)
{
    const auto found = TalentCallbacks.find(&talent);
    if (found == TalentCallbacks.end())
        return;
    // A callback may register another: walk by index over the list as it grows.
    for (size_t i = 0; i < found->second.size(); ++i) {
        // Copied out because a registration during the call can reallocate the vector that holds
        // it.
        TalentCallback callback = found->second[i];
        if (callback)
            callback(talent);
    }
}

} // namespace durnhold
