#pragma once
// The game scene's tutorial runner, made at once when the scene's container installs: it frees the gameplay
// input, then tries the root game tutorial once the running scene switch has ended. The container's disposal
// cleans it up, so no tutorial routine outlives the run services it points at.
#include <memory>

#include "engine/di/Lifecycle.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialInput.h"

namespace durnhold {

class ProfileEntityContainer;

class TutorialGame final : public TutorialEntity, public engine::di::IDisposable {
public:
    TutorialGame(TutorialSettings& settings, TimeEntity& time, InjectedCreatingPrefabsFactory& factory, PlayerInputSystemHandler& input,
                 SpiderEntity& spider, PlayerWalletEntity& wallet, ProfileEntityContainer& profiles, PlayerEntity& player, FoeEntity& foe,
                 LoadSceneEntity& loadSceneEntity, TurretEntity& turret, WorldEntity& world, DraggingStorage& storage);

    void Dispose() override { CleanUp(); }

private:
    std::unique_ptr<TutorialInput> m_Input;
};

} // namespace durnhold
