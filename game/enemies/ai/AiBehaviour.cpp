#include "game/enemies/ai/AiBehaviour.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/FailureText.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/Yield.h"
#include "game/enemies/ai/AiContext.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {
namespace {

constexpr double DeathRestoreDelay = 0.05; // s of real time

bool IsBlank(std::string_view name)
{
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool UnitAlive(const AiContext& context) { return context.Unit && !context.Unit->IsDead(); }

IUnitEntity& UnitOf(const AiContext& context)
{
    if (!context.Unit)
        throw std::invalid_argument("a behaviour run needs a context with a unit");
    return *context.Unit;
}

} // namespace

// Straight to each step's own hook: a step reaches the container through the factory it is given, so the
// container has nothing else to fill through the step interface.
void AiBehaviour::Inject(InjectedCreatingPrefabsFactory& factory)
{
    for (auto& step : Abilities)
        if (step)
            step->Inject(factory);
    for (auto& step : OnDeathAbilities)
        if (step)
            step->Inject(factory);
}

engine::async::Task<void> AiBehaviour::LifeCycleExecute(AiContext& context)
{
    return Loop(UnitOf(context), Abilities, context, &UnitAlive, IsCycle);
}

engine::async::Task<void> AiBehaviour::DeathExecute(AiContext& context) { return Death(UnitOf(context), *this, context); }

engine::async::Task<void> AiBehaviour::Execute(const std::vector<std::unique_ptr<IUnitAbility>>& abilities, AiContext& context,
                                               Predicate predictions, bool cycle)
{
    return Loop(UnitOf(context), abilities, context, predictions, cycle);
}

engine::async::Task<void> AiBehaviour::Death(IUnitEntity& unit, AiBehaviour& behaviour, AiContext& context)
{
    const engine::Vec2 position = unit.Position();
    co_await engine::async::Delay(DeathRestoreDelay, context.Token.StopToken());
    unit.SetPosition(position);
    co_await Loop(unit, behaviour.OnDeathAbilities, context, nullptr, false);
}

// The unit comes first so that the loop's task is bound to it.
engine::async::Task<void> AiBehaviour::Loop(IUnitEntity& unit, const std::vector<std::unique_ptr<IUnitAbility>>& abilities,
                                            AiContext& context, Predicate predictions, bool cycle)
{
    const auto stopped = [&] {
        return context.Token.IsCancellationRequested() || (predictions && !predictions(context));
    };
    do {
        if (stopped())
            co_return;
        // The list is read again at every step: a step may change it.
        for (std::size_t i = 0; i < abilities.size() && !stopped(); ++i) {
            while (!context.Token.IsCancellationRequested() && context.IsPause)
                co_await engine::async::Yield{};
            if (stopped() || IsBlank(unit.Name()))
                break;
            IUnitAbility* step = abilities[i].get();
            if (!step)
                continue; // an entry that could not be read; its file was reported when it loaded
            std::exception_ptr failure;
            try {
                engine::async::Task<void> running = step->Execute(context);
                running.BindTo(unit);
                co_await std::move(running);
            } catch (const engine::async::TaskCanceled&) {
                throw;
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure)
                throw std::runtime_error("step " + std::string(step->TypeName()) + " failed: "
                                         + engine::async::FailureText(failure));
        }
        co_await engine::async::Yield{};
    } while (cycle);
}

} // namespace durnhold
