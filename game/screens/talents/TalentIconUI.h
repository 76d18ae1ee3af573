#pragma once
// One talent of the tree window: its frame, picture and outlines, its cost panel, the paths to the talents it
// unlocks, and its state (off without a talent, available or not, selected, bought). A consumable talent
// can be bought again 350 ms after each purchase.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Image;
}

namespace durnhold {

class GamepadSelectable;
class SpiderEntity;
class TalentCostUI;
class TalentDescription;
class TalentInjector;

class TalentIconUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TalentIconUI)

    static constexpr int DoubledLenght = 2;
    static constexpr double ConsumableResetSeconds = 0.35;

    struct TalentPathInfo {
        int Index = 0; // column offset
        int Depth = 1; // 1 or 2
        ObjectPath View;
        template <class V>
        void Describe(V& v)
        {
            v("Index", Index);
            v("Depth", Depth);
            v("View", View.Path);
        }
    };

    PathRef<engine::ui::Image> Background, Icon, Outline, IconOutline;
    const engine::Sprite* LockTalent = nullptr;
    PathRef<TalentCostUI> CostUI;
    ObjectPath BuyText;
    engine::Color AvailableColor{0.4f, 1.0f, 0.4f, 1.0f};
    engine::Color UnavailableColor{0.5f, 0.5f, 0.5f, 1.0f};
    const engine::Sprite* BoughtSprite = nullptr;
    std::vector<TalentPathInfo> Paths;

    void Inject(TalentInjector* injector, SpiderEntity* spider)
    {
        Injector = injector;
        Spider = spider;
    }

    void SetTalent(TalentDescription* talent, bool isBought, std::function<void(TalentIconUI&)> onTalentSelectedCallback);
    void UpdateAvailability(bool state);
    void MarkAsBought();
    // False, with an error line, when the template prepared no path for this offset.
    bool ShowPath(engine::Vec2Int offsetPosition);
    void Select();
    void Deselect();
    bool CanPurchase();
    void Buy();
    void InvokeSelectEvent();

    TalentDescription* Talent() const { return m_Talent; }
    bool IsBought() const { return m_IsBought; }
    bool IsAvailable() const { return m_IsAvailable; }
    bool IsOutlined();

    template <class V>
    void Describe(V& v)
    {
        v("Background", Background.Path);
        v("Icon", Icon.Path);
        v("Outline", Outline.Path);
        v("IconOutline", IconOutline.Path);
        v("LockTalent", LockTalent);
        v("CostUI", CostUI.Path);
        v("BuyText", BuyText.Path);
        v("AvailableColor", AvailableColor);
        v("UnavailableColor", UnavailableColor);
        v("BoughtSprite", BoughtSprite);
        v("Paths", Paths);
    }

protected:
    void OnCreated() override;

private:
    engine::async::Routine ResetConsumable();
    void SetImage(PathRef<engine::ui::Image>& image, bool enabled);
    void SetObject(ObjectPath& path, bool active);

    TalentInjector* Injector = nullptr;
    SpiderEntity* Spider = nullptr;
    TalentDescription* m_Talent = nullptr;
    std::function<void(TalentIconUI&)> OnSelected;
    bool m_IsBought = false;
    bool m_IsAvailable = false;
    const engine::Sprite* DefaultSprite = nullptr;
    engine::Ref<GamepadSelectable> m_Selectable;
};

} // namespace durnhold
