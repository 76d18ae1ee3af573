/*
 * Takes one unit from its spawning path through a life run to a death run. Tick moves the unit
 * along the path and starts the life run at the last point. StopExecutingBehaviour cancels that
 * run through m_DisposedSource, then replaces the source and the context before it starts the
 * death run. Both runs pass through Report, which turns their failures into log lines, so a wait
 * on m_Run does not rethrow them.
 */
#include "game/enemies/ai/EnemyAi.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/async/TaskCanceled.h"
#include "game/core/log/Log.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/ai/AiBehaviour.h"
#include "game/enemies/ai/AiContext.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {
namespace {
constexpr float PathPointReach = 0.3f; // world units
} // namespace

EnemyAi::EnemyAi(IUnitEntity& unit, EnemyDescription* description, AiBehaviour* aiBehaviour, durnhold::FoeEntity* foeEntity,
                 std::vector<engine::Vec3> spawningMovingPath)
    : m_Unit(&unit), m_Behaviour(aiBehaviour), m_FoeEntity(foeEntity), m_Description(description),
      m_SpawningMovingPath(std::move(spawningMovingPath))
{
    // With an empty path Tick returns before its arrival branch, so the life run has to start
    // here.
    if (m_SpawningMovingPath.empty())
        ExecuteBehaviour();
}

EnemyAi::~EnemyAi()
{
    // After a stop the source belongs to the death run, which must not be cancelled.
    if (!m_Stopped)
        m_DisposedSource.request_stop();
}

IUnitEntity* EnemyAi::Unit() const { return m_Unit.Get(); }

void EnemyAi::Inject(InjectedCreatingPrefabsFactory& factory)
{
    if (m_Behaviour)
        m_Behaviour->Inject(factory);
}

std::shared_ptr<AiContext> EnemyAi::MakeContext(IUnitEntity& unit)
{
    auto context = std::make_shared<AiContext>();
    context->Unit = &unit;
    context->Description = m_Description;
    context->FoeEntity = m_FoeEntity;
    context->Token = CancellationToken(m_DisposedSource.get_token());
    context->CanStartDeathBehaviour = true;
    return context;
}

void EnemyAi::ExecuteBehaviour()
{
    if (m_IsStartedBehaviourLogic)
        return;
    // Set before the checks below, so a call that finds no unit or no behaviour still counts as
    // started.
    m_IsStartedBehaviourLogic = true;
    IUnitEntity* unit = m_Unit.Get();
    if (!unit || !m_Behaviour)
        return;
    m_Context = MakeContext(*unit);
    m_Run = Report(*unit, m_Behaviour->LifeCycleExecute(*m_Context), m_Context, std::string(unit->Name()));
}

void EnemyAi::Tick()
{
    IUnitEntity* unit = m_Unit.Get();
    if (!unit)
        return;
    unit->Tick();
    // A stopped runner still ticks its unit; only the walk ends.
    if (m_Stopped || m_MovingPathPointIndex >= static_cast<int>(m_SpawningMovingPath.size()))
        return;
    const engine::Vec3& point = m_SpawningMovingPath[static_cast<std::size_t>(m_MovingPathPointIndex)];
    const engine::Vec2 target{point.x, point.y};
    // With two points and index 1, a unit 0.2 from the second is within 0.3: the index becomes 2,
    // equals the size, and the life run starts.
    if (engine::Vec2::Distance(unit->Position(), target) <= PathPointReach) {
        ++m_MovingPathPointIndex;
        if (m_MovingPathPointIndex == static_cast<int>(m_SpawningMovingPath.size()))
            ExecuteBehaviour();
        return;
    }
    unit->Move(target - unit->Position());
}

void EnemyAi::PauseExecutingBehaviour(bool isPause)
{
    if (m_Context)
        m_Context->IsPause = isPause;
}

engine::async::Task<void> EnemyAi::StopExecutingBehaviour()
{
    if (m_Stopped)
        co_return;
    // Set before the stop is requested, so a second call returns at once and cannot start another
    // death run.
    m_Stopped = true;
    m_IsStartedBehaviourLogic = false;
    m_DisposedSource.request_stop();
    // Read from the life run's context before it is replaced below; with no context yet, the death
    // list may run.
    const bool canStartDeathBehaviour = m_Context ? m_Context->CanStartDeathBehaviour : true;
    IUnitEntity* unit = m_Unit.Get();
    if (!canStartDeathBehaviour || !unit || !m_Behaviour) {
        if (!canStartDeathBehaviour && unit)
            unit->Destroy();
        // A source without a state makes HasDisposedSource return false.
        m_DisposedSource = std::stop_source(std::nostopstate);
        co_return;
    }
    // A stop cannot be undone, so the death run needs a new source; under the old one its token
    // would already be stopped.
    m_DisposedSource = std::stop_source();
    m_Context = MakeContext(*unit);
    m_Run = Report(*unit, m_Behaviour->DeathExecute(*m_Context), m_Context, std::string(unit->Name()));
    // This task is bound to the runner: if the runner is dropped meanwhile it ends here and the death run
    // goes on by itself.
    engine::async::Task<void> death = m_Run;
    co_await std::move(death);
    m_DisposedSource = std::stop_source(std::nostopstate);
}

void EnemyAi::Dispose() { StopExecutingBehaviour().Forget(); }

// Bound to the unit (its first argument) and holding the context, so the run it waits for never outlives
// what it reads.
engine::async::Task<void> EnemyAi::Report(IUnitEntity& unit, engine::async::Task<void> run, std::shared_ptr<AiContext> context,
                                          std::string unitName)
{
    try {
        co_await std::move(run);
    } catch (const engine::async::TaskCanceled&) {
        // A stopped run, or a unit that is gone: nothing to say, and nothing here may be touched.
    } catch (const std::exception& e) {
        Log::e(fmt::format("EnemyAi: the behaviour of \"{}\" ended: {}", unitName, e.what()));
    } catch (...) {
        Log::e(fmt::format("EnemyAi: the behaviour of \"{}\" ended with an unknown failure", unitName));
    }
}

} // namespace durnhold
