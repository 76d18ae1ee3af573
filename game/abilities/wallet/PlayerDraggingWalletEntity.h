#pragma once
// The wallet's crediting ability: it groups every announcement of scrapped resources by kind into pending
// credits, and applies one credit per popup cooldown (a longer one after a credit with a producer's name),
// each with a popup that rises from the Spider. No physics step runs during a pause, so nothing is
// credited then.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/wallet/ResourcePickData.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
// complete: the container resolves the injected services by type
#include "game/abilities/wallet/PlayerWalletDescription.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/scrap/ScrapProvider.h"

namespace engine {
class SceneObject;
namespace ui {
class Canvas;
}
} // namespace engine

namespace durnhold {

class SpiderEntity;

class PlayerDraggingWalletEntity final : public IPlayerAbility,
                                         public IDependenceOnSpider,
                                         public engine::di::IInitializable,
                                         public engine::di::IDisposable,
                                         public engine::di::IFixedTickable {
public:
    static constexpr engine::Vec2 Offset{-0.5f, 0.0f}; // from the Spider, world units

    void Inject(PlayerWalletEntity& wallet, ScrapProvider& provider, PlayerWalletDescription& description,
                InjectedCreatingPrefabsFactory* factory);
    void Initialize() override;
    void Dispose() override;
    void FixedTick() override;
    void SetSpider(SpiderEntity* spider) override { m_Spider = spider; }

    void OnScrapResources(const ScrapProvider::ResourceList& scrap);
    // The popups' canvas position above the Spider.
    engine::Vec2 GetPosition() const;
    static engine::Vec2 PositionOver(const engine::SceneObject* canvas, const SpiderEntity* spider);

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    double NextPopTime() const { return m_NextPopTime; }
    engine::ui::Canvas* Canvas() const;

private:
    PlayerWalletEntity* m_Wallet = nullptr;
    ScrapProvider* m_Provider = nullptr;
    PlayerWalletDescription* m_Description = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    SpiderEntity* m_Spider = nullptr; // the run's Spider service outlives the hero's abilities
    engine::Ref<engine::SceneObject> m_Canvas;
    std::vector<ResourcePickData> m_ScrapData;
    double m_NextPopTime = 0.0;
    bool m_IsLocked = false;
    engine::ScopedConnection m_Scrap;
};

} // namespace durnhold
