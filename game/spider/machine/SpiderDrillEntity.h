#pragma once
// The Spider's docking drill: during the dock animation it cuts through the blocks in front of the current
// branch's entrance, one cell after another into the wall, showing its ray as it goes, adds their loot to the
// run's loose loot and reports the opened cave. Made once per run with the machine; its counts stay fixed.
#include <functional>
#include <stop_token>

#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace durnhold {

class SpiderDrillView;
class WorldEntity;

class SpiderDrillEntity {
public:
    // A count below 1 still works one cell; a negative time counts as none.
    SpiderDrillEntity(WorldEntity& world, int blocksCount, float timeForDrilling, SpiderDrillView* view);
    ~SpiderDrillEntity();
    SpiderDrillEntity(const SpiderDrillEntity&) = delete;
    SpiderDrillEntity& operator=(const SpiderDrillEntity&) = delete;

    // direction: a cell offset, into the wall. Nothing happens, and nothing is reported, when the entrance's
    // cell holds no block (opened before).
    engine::async::Task<void> Drill(engine::Vec3Int direction, std::function<void()> onSuccessfulOpeningCallback);

    int BlocksCount() const { return m_BlocksCount; }
    float TimeForDrilling() const { return m_TimeForDrilling; }

private:
    engine::async::Task<void> Run(engine::Ref<SpiderDrillView> view, engine::Vec3Int direction, std::function<void()> callback,
                                  std::stop_token token);

    WorldEntity& m_World;
    int m_BlocksCount;
    float m_TimeForDrilling;
    engine::Ref<SpiderDrillView> m_View;
    std::stop_source m_Stop;
};

} // namespace durnhold
