#pragma once
// One icon of the HUD ability bar: its picture fills while the ability cools down (scaled time, so paused
// games do not cool), shows empty while the hero is off the Spider or the ability says it cannot be used, and
// announces readiness once per cooldown. A click, a touch or the ability's input fires it; pointing at it
// shows a tooltip for TooltipTimer seconds of game time.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/screens/ScreenRefs.h"

namespace engine {
class Animator;
class Sprite;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace durnhold {

class InputIconImage;
class LocalizedCanvasText;
class PlayerEntity;
class ISpiderTouchState;
class TimeEntity;

class AbilityIconUI final : public engine::Component,
                            public engine::assets::Describable,
                            public engine::ui::IPointerEnterHandler,
                            public engine::ui::IPointerExitHandler {
public:
    DURN_DESCRIBABLE(AbilityIconUI)

    PathRef<engine::ui::Image> Icon, DisableIcon;
    PathRef<InputIconImage> InputImage;
    PathRef<engine::Animator> AnimatorFx;
    AudioClipContext CooldownedSound;
    ObjectPath PopupObject;
    PathRef<LocalizedCanvasText> Header, Description;
    float TooltipTimer = 5.0f; // s of scaled time

    void Inject(PlayerEntity* player, TimeEntity* time, ISpiderTouchState* spider)
    {
        Player = player;
        Time = time;
        Spider = spider;
    }

    void Init(const std::string& name, const std::string& headerTerm, const std::string& descriptionTerm,
              const engine::Sprite* enableIcon, const engine::Sprite* disableIcon, const std::string& inputKey);
    void Activate();
    void Select();
    void Unselect();
    bool CanUse();
    bool IsSelected();
    // The ability's own report of whether it can be used now.
    void ChangeCanActivateAbilityState(bool canActivate);

    const std::string& Name() const { return m_Name; }
    float CurrentAmount() const { return m_CurrentAmount; }
    float Cooldown() const { return m_Cooldown; }
    bool IsDisabled() const { return m_IsDisabled; }
    float FillAmount();

    void OnPointerEnter(const engine::ui::PointerEventData&) override { Select(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { Unselect(); }

    template <class V>
    void Describe(V& v)
    {
        v("Icon", Icon.Path);
        v("DisableIcon", DisableIcon.Path);
        v("InputImage", InputImage.Path);
        v("AnimatorFx", AnimatorFx.Path);
        v("CooldownedSound", CooldownedSound);
        v("PopupObject", PopupObject.Path);
        v("Header", Header.Path);
        v("Description", Description.Path);
        v("TooltipTimer", TooltipTimer);
    }

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    engine::async::Routine HideTooltipLater(double seconds);
    engine::async::Routine SetPromptLater(std::string inputKey);
    void SetFill(float amount);
    void ShowTooltip(bool state);
    engine::ui::Button* ButtonCashed();

    PlayerEntity* Player = nullptr;
    TimeEntity* Time = nullptr;
    ISpiderTouchState* Spider = nullptr;
    std::string m_Name;
    float m_CurrentAmount = 1.0f;
    float m_Cooldown = 10.0f;
    bool m_IsDisabled = false;
    engine::Ref<engine::ui::Button> m_Button;
    engine::ScopedConnection m_Click;
    // Lets the ability's callback know whether this icon is still there.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace durnhold
