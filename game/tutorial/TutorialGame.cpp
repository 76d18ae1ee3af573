/*
 * Adds the gameplay services to those set by the base runner and requests the game tutorial, all
 * within the constructor.
 */
#include "game/tutorial/TutorialGame.h"

#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/tutorial/TutorialSettings.h"

namespace durnhold {

TutorialGame::TutorialGame(TutorialSettings& settings, TimeEntity& time, InjectedCreatingPrefabsFactory& factory,
                           PlayerInputSystemHandler& input, SpiderEntity& spider, PlayerWalletEntity& wallet,
                           ProfileEntityContainer& profiles, PlayerEntity& player, FoeEntity& foe, LoadSceneEntity& loadSceneEntity,
                           TurretEntity& turret, WorldEntity& world, DraggingStorage& storage)
    : TutorialEntity(settings, profiles.ChooseEntity.get(), settings.TutorialCanvas, &loadSceneEntity, factory.TargetScene())
{
    m_Input = std::make_unique<TutorialInput>(input);
    m_Factory = &factory;
    // Do copies m_Services when a tutorial starts, so these must be set before TryStart.
    m_Services.Time = &time;
    m_Services.Input = m_Input.get();
    m_Services.Spider = &spider;
    m_Services.PlayerWallet = &wallet;
    m_Services.Player = &player;
    m_Services.Foe = &foe;
    m_Services.Turret = &turret;
    m_Services.World = &world;
    m_Services.Storage = &storage;
    // Comes before TryStart, which locks input again if a scene switch is still running; the other
    // order would lift that lock.
    input.UnlockAll();
    TryStart(settings.AssetGame);
}

} // namespace durnhold
