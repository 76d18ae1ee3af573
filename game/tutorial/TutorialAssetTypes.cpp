/*
 * Fills two registries with the types that tutorial data is built from. The asset, step and test
 * types go into the asset registry the caller passes in, while the components go into the
 * process-wide component registry. Steps and tests are polymorphic, and a script picks one by the
 * type name stored in its data, so a concrete kind needs an entry of its own.
 */
#include "game/tutorial/TutorialAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/tutorial/TutorialMenu.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/TutorialWindowTracker.h"
#include "game/tutorial/actions/TutorialActions.h"
#include "game/tutorial/conditions/TutorialConditions.h"
#include "game/tutorial/message/TutorialMessage.h"
#include "game/tutorial/message/TutorialMessageAsset.h"

namespace durnhold {

void RegisterTutorialAssetTypes(engine::assets::AssetRegistry& registry)
{
    using namespace tutorial;
    registry.RegisterType<TutorialSettings>();
    registry.RegisterType<TutorialAsset>();
    registry.RegisterType<SharedTutorialAction>();
    registry.RegisterType<TutorialMessageAsset>();
    // Step kinds. TutorialAsset::Action points to the base class TutorialAction, so the concrete
    // class has to be found through the registry. DURN_TUTORIAL_KIND gives a class its type name
    // and field reading but registers nothing, so a new step needs a line here too.
    registry.RegisterType<actions::AddDust>();
    registry.RegisterType<actions::ClampDust>();
    registry.RegisterType<actions::WaitRealtime>();
    registry.RegisterType<actions::Wait>();
    registry.RegisterType<actions::WaitUntil>();
    registry.RegisterType<actions::FreezeTime>();
    registry.RegisterType<actions::SetNight>();
    registry.RegisterType<actions::WaitTime>();
    registry.RegisterType<actions::PauseToggle>();
    registry.RegisterType<actions::MessageShow>();
    registry.RegisterType<actions::MessageHide>();
    registry.RegisterType<actions::PlayButtonLockToggle>();
    registry.RegisterType<actions::And>();
    registry.RegisterType<actions::If>();
    registry.RegisterType<actions::IfElse>();
    registry.RegisterType<actions::ForceComplete>();
    // Pairs with the SharedTutorialAction asset above: the asset holds the shared step tree, and
    // this step is how a tutorial names it.
    registry.RegisterType<actions::Shared>();
    registry.RegisterType<actions::Print>();
    registry.RegisterType<actions::LockInputExcept>();
    registry.RegisterType<actions::LockInputByName>();
    registry.RegisterType<actions::UnlockInputByName>();
    registry.RegisterType<actions::InputDeatachLockToggle>();
    registry.RegisterType<actions::SpawnEnemyWave>();
    registry.RegisterType<actions::PlayAudio>();
    registry.RegisterType<actions::ForcePlayAudio>();
    registry.RegisterType<actions::UnlockAll>();
    // The next ten kinds form five lock and unlock pairs, named like the pairs in ITutorialInput;
    // a family added there needs both halves here as well.
    registry.RegisterType<actions::LockInputExceptDocking>();
    registry.RegisterType<actions::UnlockInputExceptDocking>();
    registry.RegisterType<actions::LockInputExceptQuitFromSpider>();
    registry.RegisterType<actions::UnlockInputExceptQuitFromSpider>();
    registry.RegisterType<actions::LockInputExceptConstruction>();
    registry.RegisterType<actions::UnlockInputExceptConstruction>();
    registry.RegisterType<actions::LockInputExceptRocket>();
    registry.RegisterType<actions::UnlockInputExceptRocket>();
    registry.RegisterType<actions::LockInputExceptTurretSwitch>();
    registry.RegisterType<actions::UnlockInputExceptTurretSwitch>();
    // Tests rather than steps: their base is ITutorialCondition and they answer through IsMet, yet
    // they share the registry with the steps.
    registry.RegisterType<conditions::IsWindowOpened>();
    registry.RegisterType<conditions::MessageConfirmed>();
    registry.RegisterType<conditions::IsRelicNotifierOpened>();
    registry.RegisterType<conditions::Pause>();
    registry.RegisterType<conditions::IsNight>();
    registry.RegisterType<conditions::IsDayProgress>();
    registry.RegisterType<conditions::CanDocking>();
    registry.RegisterType<conditions::IsSpiderStatus>();
    registry.RegisterType<conditions::IsTurretsQuantity>();
    registry.RegisterType<conditions::IsNotACurrentTurret>();
    registry.RegisterType<conditions::IsTurretSwitching>();
    registry.RegisterType<conditions::IsSpiderMoving>();
    registry.RegisterType<conditions::ResourceNotZero>();
    registry.RegisterType<conditions::ResourceDust>();
    registry.RegisterType<conditions::HasResourceInHoover>();
    registry.RegisterType<conditions::RelicIsNearAtHero>();
    registry.RegisterType<conditions::RelicPicked>();
    registry.RegisterType<conditions::AbilityUnlocked>();
    registry.RegisterType<conditions::MenuItemBought>();
    registry.RegisterType<conditions::IsRocketInCooldown>();
    registry.RegisterType<conditions::HasShopRelic>();
    registry.RegisterType<conditions::IsShopRelicSelected>();
    registry.RegisterType<conditions::All>();
    registry.RegisterType<conditions::Any>();
    registry.RegisterType<conditions::Not>();
    registry.RegisterType<conditions::Completed>();
    registry.RegisterType<conditions::IsKeyDown>();
    registry.RegisterType<conditions::IsKey>();
    registry.RegisterType<conditions::IsSpiderDocking>();
    // This registry is not the one passed in. A second call with another asset registry would
    // therefore register the components in the same place again.
    auto& components = engine::templates::ComponentRegistry::Main();
    // When TutorialEntity::MakeBox works without a factory, it looks for this component in the box
    // it has copied and destroys the copy if there is none.
    components.Register<TutorialMessage>();
    components.Register<TutorialWindowTracker>();
    components.Register<TutorialMenuCleaner>();
}

} // namespace durnhold
