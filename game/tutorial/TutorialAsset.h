#pragma once
// One tutorial script: its root step, whether its completion stays out of the profile, and the tutorials
// tried after it. Its Id is the text under which the profile records it; its asset name is for the log only.
#include <memory>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "game/core/data/IdentifiableBalanceObject.h"
#include "game/tutorial/TutorialAction.h"

namespace durnhold {

class TutorialAsset : public IdentifiableBalanceObject {
public:
    DURN_ASSET(TutorialAsset)

    bool DontSave = false;                       // completion is not stored in the profile
    std::unique_ptr<TutorialAction> Action;      // the root step; may be empty
    std::vector<TutorialAsset*> NextTutorials;   // tried in order once this one is completed or found completed

    template <class V>
    void Describe(V& v)
    {
        IdentifiableBalanceObject::Describe(v);
        v("DontSave", DontSave);
        v("Action", Action);
        v("NextTutorials", NextTutorials);
    }
};

// A step that several tutorials share: an asset of its own, run where a tutorial names it through the step
// Actions.Tutorial.Logic.Shared.
class SharedTutorialAction : public BalanceObject {
public:
    DURN_ASSET(SharedTutorialAction)

    std::unique_ptr<TutorialAction> Action;

    template <class V>
    void Describe(V& v)
    {
        v("Action", Action);
    }
};

} // namespace durnhold
