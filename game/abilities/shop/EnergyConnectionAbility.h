#pragma once
// The energy connection, powered by a relic-shop tier and needing no input: while the hero stands outside the
// Spider within the tier's range of the machine's player module, a link joins the two, the hero's drill hits
// harder and the hero moves faster, and an idle sound plays. Leaving the range takes back exactly what
// entering added, even when a tier is bought in between. Activating it from the bar does nothing.
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/shop/EnergyConnectionDescription.h"
#include "game/hero/IDependenceOnAnotherAbility.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/IShopAbility.h"

namespace durnhold {

class IUnitEntity;
class LinkView;
class PlayerEntity;
class SpiderEntity;
class UnitDrillingEntity;

class EnergyConnectionAbility final : public IPlayerAbility,
                                      public IShopAbility,
                                      public IDependenceOnSpider,
                                      public IDependenceOnPlayer,
                                      public engine::di::ITickable,
                                      public IDependenceOnAnotherAbility,
                                      public engine::di::IDisposable {
public:
    ~EnergyConnectionAbility() override;

    void Inject(EnergyConnectionDescription& description) { m_Description = &description; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    const std::string& Id() const override;
    float Activate() override { return 0.0f; }
    void Init(std::function<void(bool)>) override {}
    void SetSpider(SpiderEntity* spider) override { m_Spider = spider; }
    void InjectHero(PlayerEntity&, IUnitEntity* hero) override { m_Hero = hero; }
    void SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup) override;
    // Applies or takes back the bonuses when the hero crosses the range.
    void FrameTick() override;
    // The end of the run stops the sound.
    void Dispose() override;

    bool IsInRadius() const { return m_IsInRadius; }
    LinkView* Line() const;
    // Whether a hero that far from the module point (squared, world units) is in a range of that reach.
    static bool InRange(float distanceSquared, float reach) { return 1.0f < distanceSquared && distanceSquared <= reach * reach; }

private:
    void Enter();
    void Leave();
    void CancelSound();

    EnergyConnectionDescription* m_Description = nullptr;
    SpiderEntity* m_Spider = nullptr;
    IUnitEntity* m_Hero = nullptr;
    UnitDrillingEntity* m_Drilling = nullptr;
    engine::Ref<LinkView> m_Line;
    std::optional<std::stop_source> m_AudioToken;
    // What entering added, taken back by leaving.
    int m_AddedForce = 0;
    float m_AddedSpeed = 0.0f;
    bool m_IsInRadius = false;
    bool m_IsLocked = false;
};

} // namespace durnhold
