/*
 * Decides whether a hub conversation may still start, by looking its name up in the profile's read
 * list before asking the subclass's condition, and records it there once read.
 */
#include "game/wall/story/DialogPredictionBase.h"

#include <algorithm>

namespace durnhold {

bool DialogPredictionBase::IsStartPrediction() const
{
    const ProfileEntity* profile = Profile();
    if (!profile)
        return false;
    const auto& read = profile->MetashopDialogsReaded;
    if (std::find(read.begin(), read.end(), PredictionName()) != read.end())
        return false;
    return CanStartPrediction();
}

void DialogPredictionBase::SetDirty()
{
    // The same check guards the write, so a second call finds the name and adds no duplicate.
    if (!IsStartPrediction())
        return;
    if (ProfileEntity* profile = Profile())
        profile->MetashopDialogsReaded.push_back(PredictionName());
}

} // namespace durnhold
