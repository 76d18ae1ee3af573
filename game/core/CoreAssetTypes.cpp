/*
 * Makes the core module's types known to three registries: designer data goes to the asset
 * registry passed in, scene components to the shared component registry, and methods that can be
 * found by name to the shared method registry. The last two are reached through Main(), so a
 * caller that passes its own asset registry still writes to the shared ones. The registrations are
 * plain calls in a fixed order, with no result to check.
 */
#include "game/core/CoreAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentMethods.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/core/background/TierParallax.h"
#include "game/core/contacts/ParticleSystemTrigger.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/scenes/LoadSceneButton.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/PersistenceAssetTypes.h"
#include "game/core/components/AchievementResolver.h"
#include "game/core/components/AudioPlayComponent.h"
#include "game/core/components/DestroyAfterAnimation.h"
#include "game/core/components/EventAfterAnimation.h"
#include "game/core/components/EventBeforeAnimation.h"
#include "game/core/components/FrameRateLimit.h"
#include "game/core/components/FxTriggerSpawner.h"
#include "game/core/components/LockRotation.h"
#include "game/core/components/ObjectActiveStateAnimatorHandler.h"
#include "game/core/components/ShowOnlyInBuild.h"
#include "game/core/components/StartAnimationOnCollision.h"
#include "game/core/components/StateMachineBroadcaster.h"
#include "game/core/components/TimeDependencyParticleSystem.h"
#include "game/core/components/TriggerTimer.h"
#include "game/core/data/Tag.h"
#include "game/core/difficulty/DifficultyContainer.h"
#include "game/core/difficulty/DifficultySetButton.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/LocalizationSettings.h"
#include "game/core/settings/VersionSettings.h"
#include "game/core/time/TimeSettings.h"
#include "game/core/weather/WeatherSetting.h"

namespace durnhold {

// A new core type needs its own line here and its header above. Registering Tag does not stand in
// for the more specific tags: each of them has its own call.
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
    r.RegisterType<DifficultyContainer>();
    r.RegisterType<WeatherSetting>();
    // The persistence types are listed in their own function, which fills the same registry.
    RegisterPersistenceAssetTypes(r);
    // This one goes to the asset registry, unlike the types from the components folder below.
    r.RegisterType<StateMachineBroadcaster>();
    // The reference matters: plain auto would ask for a copy, and the registrations would not
    // reach the shared registry.
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<LoadSceneButton>();
    components.Register<Trigger>();
    components.Register<TierParallax>();
    components.Register<ParallaxBehaviour>();
    components.Register<DifficultySetButton>();
    components.Register<AchievementResolver>();
    components.Register<AudioPlayComponent>();
    components.Register<DestroyAfterAnimation>();
    components.Register<EventAfterAnimation>();
    components.Register<EventBeforeAnimation>();
    components.Register<FrameRateLimit>();
    components.Register<FxTriggerSpawner>();
    components.Register<LockRotation>();
    components.Register<ObjectActiveStateAnimatorHandler>();
    components.Register<ShowOnlyInBuild>();
    components.Register<StartAnimationOnCollision>();
    components.Register<TimeDependencyParticleSystem>();
    components.Register<TriggerTimer>();
    components.Register<ParticleSystemTrigger>();
    auto& methods = engine::templates::ComponentMethods::Main();
    // The component and method names are plain text next to the member pointer. Renaming the C++
    // method makes the compiler complain about the pointer but not about the text, so data that
    // uses the old name keeps working only while the text stays as it is.
    methods.Register<AudioPlayComponent>("AudioPlayComponent", "Play", &AudioPlayComponent::Play);
    methods.Register<StartAnimationOnCollision>("StartAnimationOnCollision", "StartAnimation", &StartAnimationOnCollision::StartAnimation);
}

} // namespace durnhold
