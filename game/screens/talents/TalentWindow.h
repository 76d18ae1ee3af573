#pragma once
// The talent tree window ("talents"): the run's open branches side by side, three in view, with tabs when
// there are more; the first press on an icon selects it and shows its description, the second buys it when
// the tree allows and the wallet can pay. Each showing rebuilds the tree as it stands; closing it shows the
// touch layer and the phone ability bar again.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class RectTransform;
}

namespace durnhold {

class GamepadSelectableGroup;
class INavigationInput;
class PlayerWalletEntity;
class InjectedCreatingPrefabsFactory;
class TalentBranchUI;
class TalentDescriptionUI;
class TalentIconUI;
class TalentInjector;

class TalentWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TalentWindow)

    static constexpr int BranchesCollumnMax = 3;
    static constexpr double UnlockSeconds = 0.3;

    PathRef<engine::ui::RectTransform> ContentParent;
    const engine::templates::Template* BranchPrefab = nullptr;
    PathRef<TalentDescriptionUI> DescriptionUI;
    float TabChangeTime = 1.0f; // s of unscaled time
    float TabWidth = 420.0f;
    engine::AnimationCurve TabChangeCurve;
    AudioClipContext SwitchTabSound, BuySound;

    void Inject(PlayerWalletEntity* playerWallet, TalentInjector* injector, InjectedCreatingPrefabsFactory* factory,
                INavigationInput* navigationInput)
    {
        PlayerWallet = playerWallet;
        Injector = injector;
        Factory = factory;
        NavigationInput = navigationInput;
    }

    void Create();
    void NextTab() { ChangeTab(1); }
    void PrevTab() { ChangeTab(-1); }
    void ChangeTab(int direction);
    void OnTalentSelected(TalentIconUI& icon);

    int CurrentTab() const { return m_CurrentTab; }
    bool IsTabSwitching() const { return m_IsTabSwitching; }
    bool CanSwitchTab() const { return m_CanSwitchTab; }
    size_t BranchCount() const { return Branches.size(); }
    TalentBranchUI* Branch(size_t index) const;
    TalentIconUI* SelectedTalentIcon() const;

    template <class V>
    void Describe(V& v)
    {
        v("ContentParent", ContentParent.Path);
        v("BranchPrefab", BranchPrefab);
        v("DescriptionUI", DescriptionUI.Path);
        v("TabChangeTime", TabChangeTime);
        v("TabWidth", TabWidth);
        v("TabChangeCurve", TabChangeCurve);
        v("SwitchTabSound", SwitchTabSound);
        v("BuySound", BuySound);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override { Create(); }
    void OnDisabled() override;

private:
    void UpdateTabButtonTips();
    bool TryBuy();
    void Deselect();
    engine::async::Routine Unlock();
    engine::async::Routine SwitchTab(int newTab, float from, float to);

    PlayerWalletEntity* PlayerWallet = nullptr;
    TalentInjector* Injector = nullptr;
    InjectedCreatingPrefabsFactory* Factory = nullptr;
    INavigationInput* NavigationInput = nullptr;
    engine::Ref<GamepadSelectableGroup> gamepadSelectableGroup;
    engine::Ref<TalentIconUI> m_Selected;
    std::vector<engine::Ref<TalentBranchUI>> Branches;
    std::vector<engine::ScopedConnection> m_BranchTabs;
    int m_CurrentTab = 1;
    bool m_IsTabSwitching = false;
    bool m_CanSwitchTab = false;
    engine::ScopedConnection m_TabNext, m_TabPrev, m_Wallet;
};

} // namespace durnhold
