#pragma once
// The HUD ability bar: one icon per shop relic owned when the bar is made (it is not rebuilt during the run),
// in ability order; ability input k fires the icon of relic k - 1. With two or more icons the input prompts
// show; with exactly one, any D-pad press shows its tooltip.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/ui/windows/IAbilityPopupHolder.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/templates/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/ScreenRefs.h"

namespace engine::templates {
class Template;
}

namespace durnhold {

class AbilityIconUI;
class IShopAbilityInput;
class INavigationInput;
class InjectedCreatingPrefabsFactory;



class AbilitiesHolder final : public engine::Component, public engine::assets::Describable, public IAbilityPopupHolder {
public:
    DURN_DESCRIBABLE(AbilitiesHolder)

    static constexpr int AbilitiesCount = 4;

    const engine::templates::Template* Prefab = nullptr;
    ObjectPath Panel; // empty: its own object
    const WindowAsset* Asset = nullptr;
    ObjectPath PromptImagesPanel;
    std::vector<ShopRelicElement*> Relics; // entry k belongs to ability input k + 1

    void Inject(InjectedCreatingPrefabsFactory* prefabsFactory, IShopAbilityInput* input, INavigationInput* navigationInput)
    {
        PrefabsFactory = prefabsFactory;
        Input = input;
        NavigationInput = navigationInput;
    }

    bool IsPopupActive() override;
    void OnAbilityShot(int ability);
    int AbilityCount() const { return m_AbilityCount; }
    // The icon of relic k (0-based); none for a relic not owned when the bar was made.
    AbilityIconUI* Icon(size_t relic) const;

    template <class V>
    void Describe(V& v)
    {
        v("Prefab", Prefab);
        v("Panel", Panel.Path);
        v("Asset", Asset);
        v("PromptImagesPanel", PromptImagesPanel.Path);
        v("Relics", Relics);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    InjectedCreatingPrefabsFactory* PrefabsFactory = nullptr;
    IShopAbilityInput* Input = nullptr;
    INavigationInput* NavigationInput = nullptr;
    std::vector<engine::Ref<AbilityIconUI>> AbilityIconUI_;
    int m_AbilityCount = 0;
    engine::ScopedConnection m_Shot, m_DPad;
};

} // namespace durnhold
