#include "game/wall/WallAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "game/wall/contacts/PushTrigger.h"
#include "game/core/background/TierParallax.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/time/TimeEntity.h"
#include "game/wall/core/ChangeWeatherHandler.h"
#include "game/wall/core/ICoreBoss.h"
#include "game/wall/core/ICoreFoe.h"
#include "game/wall/core/CoreFindingTrigger.h"
#include "game/wall/core/CoreKeyView.h"
#include "game/wall/core/CoreView.h"
#include "game/wall/core/EndGameDisableTrigger.h"
#include "game/wall/core/EndgameComponentRemove.h"
#include "game/wall/core/EndgameLayerChange.h"
#include "game/wall/core/EndgameTrigger.h"
#include "game/wall/core/ResetAllParallaxView.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/wall/border/CreateObjectTierBorder.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/relics/ClearKeys.h"
#include "game/wall/relics/KeyCountText.h"
#include "game/wall/relics/RelicNotifier.h"
#include "game/wall/relics/RelicVisible.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/wall/scrap/Harvest.h"
#include "game/wall/scrap/LinkView.h"
#include "game/wall/story/DialogPredictionBase.h"
#include "game/wall/story/DialogTrigger.h"
#include "game/wall/story/DialogView.h"
#include "game/wall/story/FadeRoomBackground.h"
#include "game/wall/story/KeyView.h"
#include "game/wall/story/LetterNoteView.h"
#include "game/wall/story/LetterTrigger.h"
#include "game/wall/story/MetashopDialog.h"
#include "game/wall/story/RemoveFromGeneration.h"
#include "game/worldgen/debug/GizmosRender.h"

namespace durnhold {

void RegisterWallAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<RelicsSettings>();
    registry.RegisterType<ShopRelicsSettings>();
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<ResourceView>();
    components.Register<HubContactReceiver>();
    // The game scene's debug-shape store lives with the playfield that fills it.
    components.Register<GizmosRender>();
    components.Register<CreateObjectTierBorder>();
    registry.RegisterType<DungeonEntranceBlockerSetting>();
    components.Register<Harvest>();
    components.Register<LinkView>();
    // Story rooms and wow rooms.
    components.Register<DialogTrigger>();
    components.Register<DialogView>();
    components.Register<FadeRoomBackground>();
    components.Register<KeyView>();
    components.Register<LetterNoteView>();
    components.Register<LetterTrigger>();
    components.Register<RemoveFromGeneration>();
    components.Register<MetashopDialog>();
    registry.RegisterType<KeyQuantityPrediction>();
    registry.RegisterType<CoreFindPrediction>();
    registry.RegisterType<BossDeathPrediction>();
    // The relic window and the key counter.
    components.Register<ClearKeys>();
    components.Register<KeyCountText>();
    components.Register<RelicNotifier>();
    components.Register<RelicVisible>();
    // The core and the end of the game.
    components.Register<CoreView>();
    components.Register<CoreKeyView>();
    components.Register<CoreFindingTrigger>();
    components.Register<EndgameTrigger>();
    components.Register<EndgameComponentRemove>();
    components.Register<EndGameDisableTrigger>();
    components.Register<EndgameLayerChange>();
    components.Register<ChangeWeatherHandler>();
    components.Register<ResetAllParallaxView>();
    components.Register<PushTrigger>();
}

} // namespace durnhold
