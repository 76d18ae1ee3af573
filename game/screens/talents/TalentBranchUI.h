#pragma once
// One column of the talent window: a branch's icon and name, its rows of talents with the paths between
// them, and the tab tips that switch tabs.
#include <functional>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/templates/Template.h"
#include "game/hero/talents/TalentData.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace durnhold {

class BranchDescription;
class InjectedCreatingPrefabsFactory;
class LocalizedCanvasText;
class TalentIconUI;
class TalentInjector;
class TalentTierUI;

class TalentBranchUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TalentBranchUI)

    const engine::templates::Template* TalentTierPrefab = nullptr;
    ObjectPath TierParent; // empty: its own object
    PathRef<engine::ui::Image> Icon;
    PathRef<LocalizedCanvasText> Name;
    PathRef<engine::ui::Button> PrevButton, NextButton;

    engine::Event<int> OnSwitchTabClick;

    void Inject(InjectedCreatingPrefabsFactory* factory) { Factory = factory; }

    void Init(const BranchDescription& description, TalentInjector& injector, std::function<void(TalentIconUI&)> onTalentSelectedCallback);
    void UpdateTabTip(bool prevTipState, bool nextTipState);
    void EnableTiers(bool state);
    void UpdateBranchIcons();
    bool HasTalent(const TalentIconUI* icon);
    void SwitchTab(int direction) { OnSwitchTabClick.Raise(direction); }
    void CleanUp();
    // Row r of the data (from 1); none when the branch made no such row.
    TalentTierUI* Tier(int row) const;
    size_t TierCount() const { return Tiers.size(); }

    template <class V>
    void Describe(V& v)
    {
        v("TalentTierPrefab", TalentTierPrefab);
        v("TierParent", TierParent.Path);
        v("Icon", Icon.Path);
        v("Name", Name.Path);
        v("PrevButton", PrevButton.Path);
        v("NextButton", NextButton.Path);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override { CleanUp(); }

private:
    bool IsVisible(const TalentDescription* talent) const;
    void OnTalentBought(TalentDescription& talent);

    InjectedCreatingPrefabsFactory* Factory = nullptr;
    std::vector<engine::Ref<TalentTierUI>> Tiers;
    std::vector<TalentData> TalentsData;
    TalentInjector* Injector = nullptr;
    engine::ScopedConnection m_Bought, m_Prev, m_Next;
};

} // namespace durnhold
