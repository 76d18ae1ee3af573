/*
 * Runs the docking drill as a coroutine that breaks blocks cell by cell, collects their loot and
 * drives the ray's length. Drill starts Run, which waits for the ray to appear, works through the
 * cells at even intervals, then lets the ray shrink and calls back. The view may vanish during a
 * wait, so it is fetched anew from its reference each time.
 */
#include "game/spider/machine/SpiderDrillEntity.h"

#include <memory>

#include "game/spider/machine/SpiderDrillView.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

SpiderDrillEntity::SpiderDrillEntity(WorldEntity& world, int blocksCount, float timeForDrilling, SpiderDrillView* view)
    : m_World(world), m_BlocksCount(blocksCount < 1 ? 1 : blocksCount), m_TimeForDrilling(timeForDrilling < 0.0f ? 0.0f : timeForDrilling),
      m_View(view)
{
    if (view)
        view->ResetRay(0.0f, true);
}

// Run uses members after its waits, so its delays carry this token and the stop is requested
// before the members go.
SpiderDrillEntity::~SpiderDrillEntity() { m_Stop.request_stop(); }

engine::async::Task<void> SpiderDrillEntity::Drill(engine::Vec3Int direction, std::function<void()> onSuccessfulOpeningCallback)
{
    return Run(m_View, direction, std::move(onSuccessfulOpeningCallback), m_Stop.get_token());
}

engine::async::Task<void> SpiderDrillEntity::Run(engine::Ref<SpiderDrillView> view, engine::Vec3Int direction,
                                                 std::function<void()> callback, std::stop_token token)
{
    DungeonBranchEntity* branch = m_World.CurrentBranch();
    if (!branch)
        co_return;
    const engine::Vec2 entrance = branch->EnterPosition();
    const engine::Vec3Int enter = branch->GetCellPosition({entrance.x, entrance.y, 0.0f});
    std::shared_ptr<BlockEntity> block;
    // Checked before the ray is enabled, so an entrance already opened shows no ray.
    if (!branch->TryGetBlock(enter, block, false))
        co_return;
    if (SpiderDrillView* v = view.Get())
        co_await v->Enable();
    // The count is at least 1, so this never divides by zero. With 3 blocks and 1.5 s the span is
    // 0.5 s; all three cells and the closing wait take 2 s.
    const double span = static_cast<double>(m_TimeForDrilling) / m_BlocksCount;
    for (int i = 1; i <= m_BlocksCount; ++i) {
        // The tier may have changed during the wait: the branch is then gone.
        if (m_World.CurrentBranch() != branch)
            co_return;
        // The first cell is the entrance itself: from (4, 7, 0) with direction (0, 1, 0), the
        // third is (4, 9, 0).
        const engine::Vec3Int cell{enter.x + direction.x * (i - 1), enter.y + direction.y * (i - 1), enter.z + direction.z * (i - 1)};
        if (branch->TryGetBlock(cell, block, false)) {
            if (SpiderDrillView* v = view.Get())
                v->SetSize(static_cast<float>(i));
            // An unbreakable block ends the cutting, but the ray has already reached it and the
            // callback still runs.
            if (!block->IsBreakable())
                break;
            // The shared pointer keeps the block valid for GetResource even if the damage removes
            // it from the branch.
            block->TakeDamage(block->MaxHealth(), entrance, nullptr);
            for (const std::shared_ptr<ResourceEntity>& loot : block->GetResource({entrance.x, entrance.y, 0.0f}, 0))
                if (loot)
                    m_World.LevelResources().push_back(loot);
        }
        co_await engine::async::Delay(span, token);
    }
    co_await engine::async::Delay(span, token);
    if (SpiderDrillView* v = view.Get())
        v->ResetRay(m_TimeForDrilling, false);
    if (callback)
        callback();
}

} // namespace durnhold
