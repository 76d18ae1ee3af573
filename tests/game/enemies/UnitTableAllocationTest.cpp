// The tables an enemy kind keeps about each of its units: room made as the roster adds enemies, so a unit's
// first entry, in a frame that creates nothing, allocates nothing; a removed unit's room goes to the next one.
// Counts every heap allocation of this test program.
#include <vector>

#include "game/enemies/ai/UnitKeyedTable.h"
#include "game/enemies/ai/UnitTimeTable.h"
#include "tests/game/enemies/EnemiesTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace durnhold {
namespace {

using namespace enemiestest;

using UnitTableAllocationTest = BehaviourTest;

TEST_F(UnitTableAllocationTest, AUnitsFirstEntriesAllocateNothingOnceTheRosterMadeRoomForIt)
{
    UnitTimeTable times;
    UnitTable<int> values;
    std::vector<FakeUnit*> units;
    for (int i = 0; i < 40; ++i) {
        units.push_back(&MakeUnit());
        UnitKeyedTable::ReserveUnits(units.size()); // as the roster does with each enemy it adds
    }
    {
        const testsupport::AllocationWindow window;
        for (std::size_t i = 0; i < units.size(); ++i) {
            times.Set(*units[i], static_cast<double>(i));
            values.Set(*units[i], static_cast<int>(i));
        }
        EXPECT_EQ(window.Count(), 0u);
    }
    ASSERT_EQ(times.Count(), 40u);
    ASSERT_EQ(values.Count(), 40u);

    // Ten die and ten others come: the newcomers take the room the dead left.
    for (int i = 0; i < 10; ++i)
        UnitKeyedTable::ForgetUnit(*units[static_cast<std::size_t>(i)]);
    std::vector<FakeUnit*> newcomers;
    for (int i = 0; i < 10; ++i)
        newcomers.push_back(&MakeUnit("Newcomer"));
    {
        const testsupport::AllocationWindow window;
        for (FakeUnit* unit : newcomers) {
            times.Set(*unit, 100.0);
            values.Set(*unit, 100);
        }
        EXPECT_EQ(window.Count(), 0u);
    }

    EXPECT_EQ(times.Count(), 40u);
    EXPECT_EQ(values.Count(), 40u);
    EXPECT_EQ(times.Find(*units[0]), nullptr) << "a dead unit's entry is gone";
    EXPECT_EQ(values.Find(*units[9]), nullptr);
    ASSERT_NE(values.Find(*units[10]), nullptr);
    EXPECT_EQ(*values.Find(*units[10]), 10) << "the others keep theirs";
    ASSERT_NE(times.Find(*units[39]), nullptr);
    EXPECT_EQ(*times.Find(*units[39]), 39.0);
    ASSERT_NE(values.Find(*newcomers[9]), nullptr);
    EXPECT_EQ(*values.Find(*newcomers[9]), 100);
    values.Set(*newcomers[9], 7);
    EXPECT_EQ(*values.Find(*newcomers[9]), 7) << "a second Set replaces the value";
    EXPECT_EQ(values.Count(), 40u);
}

} // namespace
} // namespace durnhold
