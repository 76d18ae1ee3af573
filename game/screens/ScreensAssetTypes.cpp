#include "game/screens/ScreensAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/data/Tag.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/screens/talents/TalentInjectUI.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/screens/animation/AlphaGroupAnimation.h"
#include "game/screens/animation/MoveTween.h"
#include "game/screens/animation/SetAnimationOnEnable.h"
#include "game/screens/animation/SpeedScaler.h"
#include "game/screens/animation/TextLetterUpperAnimation.h"
#include "game/screens/hud/DayUI.h"
#include "game/screens/hud/HubHealthUI.h"
#include "game/screens/hud/LetterUIView.h"
#include "game/screens/hud/LoreSlider.h"
#include "game/screens/hud/PagesUI.h"
#include "game/screens/hud/ParamView.h"
#include "game/screens/hud/ShieldHealthUI.h"
#include "game/screens/hud/ShowObjectPlayerOffsetTriggerView.h"
#include "game/screens/hud/VersionUI.h"
#include "game/screens/hud/WindowElementHiderUI.h"

namespace durnhold {

void RegisterScreensAssetTypes(engine::assets::AssetRegistry&)
{
    auto& c = engine::templates::ComponentRegistry::Main();
    c.Register<DayUI>();
    c.Register<HubHealthUI>();
    c.Register<ShieldHealthUI>();
    c.Register<VersionUI>();
    c.Register<ParamView>();
    c.Register<LetterUIView>();
    c.Register<LoreSlider>();
    c.Register<PagesUI>();
    c.Register<WindowElementHiderUI>();
    c.Register<ShowObjectPlayerOffsetTriggerView>();
    c.Register<AlphaGroupAnimation>();
    c.Register<SpeedScaler>();
    c.Register<MoveTween>();
    c.Register<SetAnimationOnEnable>();
    c.Register<TextLetterUpperAnimation>();
    auto& methods = engine::templates::ComponentMethods::Main();
    methods.Register<MoveTween>("MoveTween", "Move", &MoveTween::Move);
    methods.Register<PagesUI>("PagesUI", "NextPage", &PagesUI::NextPage);
    methods.Register<PagesUI>("PagesUI", "PreviousPage", &PagesUI::PreviousPage);
}

} // namespace durnhold
