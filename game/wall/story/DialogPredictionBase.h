#pragma once
// The hub conversations' conditions: each names itself after its kind and first line, and that name is what
// the profile stores once the conversation has been read. KeyQuantityPrediction holds with enough keys,
// CoreFindPrediction once the core was found, BossDeathPrediction once the boss died.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
// complete: the container resolves the injected services by type
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/wall/story/IDialogPrediction.h"

namespace durnhold {

class DialogPredictionBase : public engine::assets::Describable, public IDialogPrediction {
public:
    std::vector<StoryLocationDescription::Dialog> Dialogs;

    template <class V>
    void DescribeDialogs(V& v)
    {
        v("Dialogs", Dialogs);
    }

    void Inject(ProfileEntityContainer* container) { m_Container = container; }

    bool IsStartPrediction() const override;
    const std::vector<StoryLocationDescription::Dialog>& Dialog() const override { return Dialogs; }
    void SetDirty() override;

    virtual std::string PredictionName() const = 0;
    virtual bool CanStartPrediction() const = 0;

protected:
    ProfileEntity* Profile() const { return m_Container ? m_Container->ChooseEntity.get() : nullptr; }
    // The first line's key; empty without lines.
    std::string FirstKey() const { return Dialogs.empty() ? std::string() : Dialogs.front().Key; }

private:
    ProfileEntityContainer* m_Container = nullptr;
};

class KeyQuantityPrediction final : public DialogPredictionBase {
public:
    DURN_DESCRIBABLE(KeyQuantityPrediction)

    int KeyQuantityForDialog = 0;

    template <class V>
    void Describe(V& v)
    {
        DescribeDialogs(v);
        v("KeyQuantityForDialog", KeyQuantityForDialog);
    }

    std::string PredictionName() const override { return "KeyQuantityPrediction" + std::to_string(KeyQuantityForDialog) + FirstKey(); }
    bool CanStartPrediction() const override { return Profile() && Profile()->KeyQuantity >= KeyQuantityForDialog; }
};

class CoreFindPrediction final : public DialogPredictionBase {
public:
    DURN_DESCRIBABLE(CoreFindPrediction)

    template <class V>
    void Describe(V& v)
    {
        DescribeDialogs(v);
    }

    std::string PredictionName() const override { return "CoreFindPrediction" + FirstKey(); }
    bool CanStartPrediction() const override { return Profile() && Profile()->IsCoreFind; }
};

class BossDeathPrediction final : public DialogPredictionBase {
public:
    DURN_DESCRIBABLE(BossDeathPrediction)

    template <class V>
    void Describe(V& v)
    {
        DescribeDialogs(v);
    }

    std::string PredictionName() const override { return "BossDeathPrediction" + FirstKey(); }
    bool CanStartPrediction() const override { return Profile() && Profile()->IsBossDeath; }
};

} // namespace durnhold
