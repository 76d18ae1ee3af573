// Enemy kinds: damage by tier, the kinds shipped in content/, and designer data naming executors and targets.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/conditions/CheckConditionExecutor.h"
#include "game/enemies/conditions/CollisionTarget.h"
#include "game/enemies/conditions/TimeTarget.h"
#include "game/enemies/conditions/WaypointPositionTarget.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "tests/game/enemies/EnemiesTestSupport.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

using enemiestest::RecordingDescription;

// GetDamage clamps the tier at both ends of the table. With {4, 6, 9}, tier 1 reads 6, tier 40
// stops at the last entry and gives 9, and tier -1 gives the first entry, 4. A table of one entry
// serves any tier with the same value.
TEST(EnemyDescriptionTest, DamageTakesTheTiersEntryAndTheLastOneForHigherTiers)
{
    struct Row {
        std::vector<float> damage;
        int tier;
        float expected;
    };
    for (const Row& row : {Row{{3}, 0, 3}, Row{{3}, 5, 3}, Row{{4, 6, 9}, 1, 6}, Row{{4, 6, 9}, 2, 9}, Row{{4, 6, 9}, 40, 9},
                           Row{{4, 6, 9}, -1, 4}}) {
        EnemyDescription kind;
        kind.Damage = row.damage;
        EXPECT_EQ(kind.GetDamage(row.tier), row.expected) << "tier " << row.tier;
    }
}

// The kind is loaded through a registry instead of being built on the stack, because the message
// must begin with the asset's path.
TEST(EnemyDescriptionTest, AnEmptyDamageTableFailsTheAttackNamingAssetAndField)
{
    testsupport::TempDir folder;
    // The list is written out as empty, so the test does not depend on what the field holds when
    // the data leaves it out.
    folder.Write("Enemies/Harmless.json", R"({ "$type": "EnemyDescription", "Damage": [] })");
    engine::assets::AssetRegistry local{folder.Path()};
    RegisterGameAssetTypes(local);
    auto* kind = local.Load<EnemyDescription>("Enemies/Harmless");
    ASSERT_NE(kind, nullptr);
    try {
        kind->GetDamage(2);
        // FAIL records the failure and returns from the test, so a call that throws nothing is not
        // mistaken for the caught case below.
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Enemies/Harmless: field 'Damage': empty, so there is no damage for tier 2");
    }
}

TEST(EnemyDescriptionTest, TheShippedKindsLoadWithoutAnErrorLine)
{
    // The capture opens before the registry exists, so errors logged during registration, listing
    // or loading all count in the last check.
    engine::ScopedCapture capture;
    engine::assets::AssetRegistry registry{std::string(DURNHOLD_SOURCE_DIR) + "/content"};
    RegisterGameAssetTypes(registry);
    const auto paths = registry.ListAssets("Enemies");
    int kinds = 0;
    for (const std::string& path : paths) {
        // Assets of other types and null results are passed over. The loop alone would therefore
        // accept a kind that did not load; the minimum count and the error check after it stand
        // against that.
        auto* kind = dynamic_cast<EnemyDescription*>(registry.Load(path));
        if (!kind)
            continue;
        ++kinds;
        SCOPED_TRACE(path);
        EXPECT_NE(kind->AiBehaviour, nullptr);
        EXPECT_NE(kind->Tag, nullptr);
        EXPECT_FALSE(kind->Damage.empty());
        EXPECT_GT(kind->Health, 0.0f);
        EXPECT_GT(kind->MovementSpeed, 0.0f);
    }
    // Without this minimum, an empty listing would skip the loop and let the test pass with
    // nothing checked.
    EXPECT_GE(kinds, 2);
    EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 0u);
}

// The value type in an executor's "$type" must match that of the description holding it. Wait is
// read as a float description and Walk as a Vec2 one, while Bad puts a LayerMask executor and a
// CollisionTarget into a Vec2 description.
TEST(EnemyDescriptionTest, DesignerDataNamesTheExecutorsByValueAndOneTargetServesTwoValues)
{
    testsupport::TempDir folder;
    folder.Write("Steps/Wait.json", R"({
        "$type": "RecordingDescription", "AwaitingAnimationTime": 0.25,
        "Executor": { "$type": "WhileConditionExecutor<Float>", "ExecuteMask": "Any", "IsNot": true,
                      "BeforeWhileCount": 2, "MillisecondsBetweenIteration": 250 },
        "Target": [ { "$type": "TimeTarget" } ] })");
    // The mask is given as a number here and by name in Wait; both spellings must load without an
    // error.
    folder.Write("Steps/Walk.json", R"({
        "$type": "RecordingDescription",
        "Executor": { "$type": "CheckConditionExecutor<Vector2>", "ExecuteMask": 1 },
        "Target": [ { "$type": "WaypointPositionTarget", "InaccuracyDistance": 0.4 } ] })");
    folder.Write("Steps/Bad.json", R"({
        "$type": "RecordingDescription",
        "Executor": { "$type": "CheckConditionExecutor<LayerMask>" },
        "Target": [ { "$type": "CollisionTarget" } ] })");
    engine::assets::AssetRegistry registry{folder.Path()};
    RegisterGameAssetTypes(registry);

    // The recording description belongs to the test support, so it is registered by hand, and
    // before the first Load that needs it.
    registry.RegisterType<RecordingDescription<float>>();
    {
        engine::ScopedCapture capture;
        auto* wait = registry.Load<RecordingDescription<float>>("Steps/Wait");
        ASSERT_NE(wait, nullptr);
        EXPECT_FLOAT_EQ(wait->AwaitingAnimationTime, 0.25f);
        // The cast checks two things at once: the executor's kind, and that "Float" in the data
        // became the float instantiation.
        auto* executor = dynamic_cast<WhileConditionExecutor<float>*>(wait->Executor.get());
        ASSERT_NE(executor, nullptr);
        EXPECT_EQ(executor->ExecuteMask, ConditionMask::Any);
        EXPECT_TRUE(executor->IsNot);
        EXPECT_EQ(executor->BeforeWhileCount, 2);
        EXPECT_EQ(executor->MillisecondsBetweenIteration, 250);
        ASSERT_EQ(wait->Target.size(), 1u);
        EXPECT_NE(dynamic_cast<TimeTarget*>(wait->Target[0].get()), nullptr);
        EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 0u);
    }
    {
        // A fresh registry, where the same kind name stands for the point description.
        engine::assets::AssetRegistry points{folder.Path()};
        RegisterGameAssetTypes(points);
        points.RegisterType<RecordingDescription<engine::Vec2>>();
        engine::ScopedCapture capture;
        auto* walk = points.Load<RecordingDescription<engine::Vec2>>("Steps/Walk");
        ASSERT_NE(walk, nullptr);
        EXPECT_NE(dynamic_cast<CheckConditionExecutor<engine::Vec2>*>(walk->Executor.get()), nullptr);
        ASSERT_EQ(walk->Target.size(), 1u);
        auto* target = dynamic_cast<WaypointPositionTarget*>(walk->Target[0].get());
        ASSERT_NE(target, nullptr);
        EXPECT_FLOAT_EQ(target->InaccuracyDistance, 0.4f);
        EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 0u);

        // An executor and a target of another value type are reported, not taken.
        auto* bad = points.Load<RecordingDescription<engine::Vec2>>("Steps/Bad");
        // A mismatch costs only the fields concerned: the description itself still loads, with its
        // executor left null.
        ASSERT_NE(bad, nullptr);
        EXPECT_EQ(bad->Executor, nullptr);
        // Either form of a refused target passes, an empty list or a null entry. The emptiness
        // test comes first so that index 0 is read only when it exists.
        EXPECT_TRUE(bad->Target.empty() || bad->Target[0] == nullptr);
        // This capture had no errors after Walk, so these come from Bad: at least one each for the
        // executor and the target.
        EXPECT_GE(capture->CountSeverity(engine::Severity::Error), 2u);
        EXPECT_TRUE(capture->Contains("Bad.json")) << capture->Lines().front().text;
    }
}

} // namespace
} // namespace durnhold
