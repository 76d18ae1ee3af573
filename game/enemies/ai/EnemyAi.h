#pragma once
// Runs one enemy's behaviour script: walks the spawning path first (when there is one), then starts the life
// run; a stop ends the life run and either destroys the enemy at once or runs the death list with a fresh
// context and token. The roster owns one per enemy, ticks it and stops it when the enemy is removed.
//
// Lifetimes: the runs are tasks bound to the unit, and they keep their context alive themselves, so a runner
// may be dropped at any time (a death run then goes on alone; a life run is stopped) and a run never resumes
// into a unit that is gone. The runner is an engine object so its own stop task ends if it is dropped first.
// A cancelled run ends quietly; any other failure is logged once, naming the unit and the step kind.
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace durnhold {

class AiBehaviour;
class AiContext;
class EnemyDescription;
class FoeEntity;
class IUnitEntity;
class InjectedCreatingPrefabsFactory;

class EnemyAi final : public engine::Object {
public:
    // Starts the life run at once, inside the construction, when the path is empty.
    EnemyAi(IUnitEntity& unit, EnemyDescription* description, AiBehaviour* aiBehaviour, FoeEntity* foeEntity,
            std::vector<engine::Vec3> spawningMovingPath);
    // Stops a life run that is still going; a death run goes on.
    ~EnemyAi() override;

    // Null once the unit is gone.
    IUnitEntity* Unit() const;
    AiBehaviour* Behaviour() const { return m_Behaviour; }
    durnhold::FoeEntity* FoeEntity() const { return m_FoeEntity; }
    EnemyDescription* Description() const { return m_Description; }
    const std::vector<engine::Vec3>& SpawningMovingPath() const { return m_SpawningMovingPath; }
    int MovingPathPointIndex() const { return m_MovingPathPointIndex; }
    bool IsStartedBehaviourLogic() const { return m_IsStartedBehaviourLogic; }
    // The current run's context; null until the life run starts.
    AiContext* Context() const { return m_Context.get(); }
    // Whether the current run has a source of its own; none once a stop has finished.
    bool HasDisposedSource() const { return m_DisposedSource.stop_possible(); }
    // The current run (life, then death): done once it has ended.
    const engine::async::Task<void>& Run() const { return m_Run; }

    // The container calls it when the roster has the runner injected: the script's steps are injected.
    void Inject(InjectedCreatingPrefabsFactory& factory);
    // Once per tick of the run: ticks the unit, then walks the spawning path.
    void Tick();
    // The stun: while set, the step loop and conditioned work wait frame by frame.
    void PauseExecutingBehaviour(bool isPause);
    // Ends the life run and destroys the unit or runs the death list; later calls do nothing. A stop before the
    // life run started (still on its path) runs the death list as a fresh context would.
    engine::async::Task<void> StopExecutingBehaviour();
    // Whether this enemy was made from that very asset.
    bool CheckDescription(const EnemyDescription* description) const { return description == m_Description; }
    // Starts a stop and lets it run.
    void Dispose();

private:
    void ExecuteBehaviour();
    std::shared_ptr<AiContext> MakeContext(IUnitEntity& unit);
    static engine::async::Task<void> Report(IUnitEntity& unit, engine::async::Task<void> run,
                                            std::shared_ptr<AiContext> context, std::string unitName);

    engine::Ref<IUnitEntity> m_Unit;
    AiBehaviour* m_Behaviour;
    durnhold::FoeEntity* m_FoeEntity;
    std::stop_source m_DisposedSource;
    EnemyDescription* m_Description;
    std::vector<engine::Vec3> m_SpawningMovingPath;
    int m_MovingPathPointIndex = 0;
    bool m_IsStartedBehaviourLogic = false;
    bool m_Stopped = false;
    std::shared_ptr<AiContext> m_Context;
    engine::async::Task<void> m_Run;
};

} // namespace durnhold
