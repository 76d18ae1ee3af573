#include "game/core/CoreAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/core/background/TierParallax.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/scenes/LoadSceneButton.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/PersistenceAssetTypes.h"
#include "game/core/components/DestroyAfterAnimation.h"
#include "game/core/data/Tag.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/LocalizationSettings.h"
#include "game/core/settings/VersionSettings.h"
#include "game/core/time/TimeSettings.h"

namespace durnhold {

void RegisterCoreAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<Tag>();
    r.RegisterType<ResourceTag>();
    r.RegisterType<TeamTag>();
    r.RegisterType<TalentParameterTag>();
    r.RegisterType<MobSizeTag>();
    r.RegisterType<CursorTag>();
    r.RegisterType<PointTag>();
    r.RegisterType<TurretInputTag>();
    r.RegisterType<BranchTag>();
    r.RegisterType<TierParallaxPartTag>();
    r.RegisterType<BuildSettings>();
    r.RegisterType<VersionSettings>();
    r.RegisterType<CheatsSettings>();
    r.RegisterType<LocalizationSettings>();
    r.RegisterType<TimeSettings>();
    RegisterPersistenceAssetTypes(r);
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<LoadSceneButton>();
    components.Register<DestroyAfterAnimation>();
    components.Register<Trigger>();
    components.Register<TierParallax>();
    components.Register<ParallaxBehaviour>();
}

} // namespace durnhold
