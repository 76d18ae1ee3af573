#pragma once
// The tesla coil, powered by a relic-shop tier and fired from the ability bar: for the tier's working time
// it fires lightning chains from the Spider at the tier's interval; a chain strikes an enemy of the
// preferred kinds within reach, then jumps to the next one within reach of the last, up to the tier's
// ricochets. The start of a day stops everything it is doing.
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/hero/IDependenceOnEnemyRoster.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/IShopAbility.h"

namespace durnhold {

class IEnemyRoster;
class SpiderEntity;
class TalentParameterTag;
class TeamTag;
class TimeEntity;
class UnitEntity;

class TeslaCoilAbility final : public IPlayerAbility,
                               public IShopAbility,
                               public IDependenceOnSpider,
                               public IDependenceOnEnemyRoster,
                               public IHealthTransmitter,
                               public engine::di::IInitializable,
                               public engine::di::IDisposable,
                               public engine::di::ITickable {
public:
    static constexpr std::size_t ReservedRoutines = 64; // handles kept without growing the list

    TeslaCoilAbility();
    ~TeslaCoilAbility() override;

    void Inject(TeslaCoilAbilityDescription& description, TimeEntity& time);

    // IPlayerAbility
    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    // IShopAbility
    const std::string& Id() const override;
    // The tier's cooldown; 0 and nothing started while the coil cannot be used (no Spider, a status that
    // does not allow it, locked) or no tier is bought.
    float Activate() override;
    void Init(std::function<void(bool)> callback) override;
    // IDependenceOnSpider, IDependenceOnEnemyRoster
    void SetSpider(SpiderEntity* spider) override { m_Spider = spider; }
    void SetEnemyRoster(IEnemyRoster* roster) override { m_Roster = roster; }
    // IHealthTransmitter
    std::string_view Name() const override { return "TeslaCoilAbility"; }
    TeamTag* Team() const override { return m_Team; }
    // Hero service lifecycle
    void Initialize() override;
    void Dispose() override;
    void FrameTick() override;

    bool IsCanActivate() const;
    // The enemy a strike from `from` goes to: of the first preferred kind that has any within reach and not
    // in exclude, the one nearest the Spider. None without a roster or a Spider.
    UnitEntity* GetEnemyFromPriority(engine::Vec2 from, const std::vector<engine::Ref<UnitEntity>>& exclude) const;
    // Routines started and not yet ended.
    std::size_t RunningRoutines() const;

private:
    engine::async::Routine Firing();
    engine::async::Routine Chain(float damage, float waitBetweenStrikes, int quantity);
    void Strike(UnitEntity& enemy, float damage);
    void ShowLink(engine::Vec2 at);
    void Track(engine::async::RoutineHandle handle);
    void StopAll();
    void CancelSound();
    float TierValue(const TalentParameterTag* tag) const;

    TeslaCoilAbilityDescription* m_Description = nullptr;
    TimeEntity* m_Time = nullptr;
    SpiderEntity* m_Spider = nullptr;
    IEnemyRoster* m_Roster = nullptr;
    TeamTag* m_Team = nullptr;
    std::function<void(bool)> m_ChangeCanActivateAbilityState = [](bool) {};
    std::vector<engine::async::RoutineHandle> m_Coroutines;
    std::optional<std::stop_source> m_AudioToken;
    engine::ScopedConnection m_DayStarted;
    bool m_IsLocked = false;
};

} // namespace durnhold
