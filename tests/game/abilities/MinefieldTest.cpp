// The minefield in a headless run: the throws of a wave's start and where the mines land, a fractional count,
// an armed mine's blast and its box, the reach a talent widens, a wave ending while mines fly, and the faults
// mended: a second activation, a zero flight time, and the release stopping every throwing sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/abilities/minefield/Mine.h"
#include "game/abilities/minefield/MinefieldDescription.h"
#include "game/abilities/minefield/MinefieldEntity.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// Each test brings up its own run and steps it frame by frame. A wave is begun either by calling
// CheckWave directly, by raising the foe's wave notice, or by creating an enemy, and the outcome
// is read back through Mines(). Talents change the throw count or the reach before the wave
// starts, because the first throw happens at the very start of it. Live() and AllArmed() look
// through the minefield's references, and PinnedFrames() holds enemies still while a blast is
// being measured.
class MinefieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Run = m_Game.StartRun();
        ASSERT_NE(m_Run, nullptr) << "the run came up";
        // The scene returned by StartRun need not be the active one yet, so at most 3000 frames
        // are spent waiting before anything is resolved from it.
        ASSERT_TRUE(m_Game.RunUntil([&] { return m_Game.Scenes().Active() == m_Run; }, 3000));
        m_Spider = &m_Run->Context()->Resolve<SpiderEntity>();
        m_Foe = &m_Run->Context()->Resolve<FoeEntity>();
        m_Minefield = m_Run->Context()->Resolve<PlayerEntity>().GetAbility<MinefieldEntity>();
        ASSERT_NE(m_Minefield, nullptr);
        m_Description = dynamic_cast<MinefieldDescription*>(m_Minefield->AbilityDescription());
        ASSERT_NE(m_Description, nullptr) << "the hero's description lists the minefield";
        m_Foe->SetCanSpawning(true);
    }

    // Steps until n mines have been thrown (recording the real time of each throw) or the frames run out.
    std::vector<double> ThrowTimes(std::size_t n, int maxFrames)
    {
        std::vector<double> at;
        // Starting from the present count leaves out mines thrown before the call. Progress is
        // read from the list's size, so this holds only while no mine leaves the list during the
        // wait. Mines thrown in the same frame get the same time.
        std::size_t seen = m_Minefield->Mines().size();
        m_Game.RunUntil([&] {
            for (; seen < m_Minefield->Mines().size(); ++seen)
                at.push_back(engine::Time::RealTime());
            return at.size() >= n;
        }, maxFrames);
        return at;
    }
    std::vector<Mine*> Live() const
    {
        // References whose mine is gone are skipped, so the result can be shorter than Mines(),
        // and the order of the list is kept.
        std::vector<Mine*> mines;
        for (const auto& mine : m_Minefield->Mines())
            if (Mine* live = mine.Get())
                mines.push_back(live);
        return mines;
    }
    bool AllArmed() const
    {
        const auto mines = Live();
        // all_of is true for an empty range, so without the first test a wait for armed mines
        // would end before one was thrown.
        return !mines.empty() && std::all_of(mines.begin(), mines.end(), [](Mine* m) { return m->IsArmed(); });
    }
    static void Take(MinefieldEntity& minefield, TalentParameterTag* tag, float value)
    {
        // The value is added to the parameter's base: with a base of 5 mines, -4 leaves 1 and 0.5
        // gives 5.5.
        TalentDescription talent;
        talent.Params.push_back({tag, value});
        minefield.SetTalent(talent);
    }
    UnitEntity& Enemy(engine::Vec2 at)
    {
        auto* kind = engine::assets::AssetRegistry::Main()->Load<EnemyDescription>("Enemies/Brute");
        auto* unit = dynamic_cast<UnitEntity*>(m_Foe->CreateEnemy(kind, at, {}, nullptr));
        EXPECT_NE(unit, nullptr);
        // Health of 1000 keeps the enemy alive through a blast, so that Lost() can read the damage
        // as maximum minus current.
        unit->Health()->SetHealth(1000.0f, 1000.0f);
        return *unit;
    }
    static float Lost(UnitEntity& unit) { return unit.Health()->Max() - unit.Health()->Current(); }

    // One armed mine alone on the wall, thrown at the start of the wave of an enemy kept far away, so the
    // enemies made next join that wave.
    Mine& OneArmedMine()
    {
        m_Description->SetIsUnlocked(true);
        // 5 - 4 leaves a single throw, so no second mine can add its own blast to the damage
        // measured.
        Take(*m_Minefield, m_Description->MineCountParam, -4.0f);
        const engine::Vec2 far = m_Spider->Position() + engine::Vec2{-40.0f, 0.0f};
        m_Starter = &Enemy(far);
        EXPECT_EQ(m_Minefield->Mines().size(), 1u) << "the wave's start threw it";
        // The starter is put back before every frame, so it cannot walk from its far place to the
        // mine while the mine flies and deploys.
        for (int i = 0; i < 300 && !AllArmed(); ++i)
            PinnedFrames({{m_Starter, far}}, 1);
        EXPECT_TRUE(AllArmed()) << "landed and past its deploy";
        // The reference is good only while the mine exists. A test that runs on past the blast has
        // to copy what it needs first or hold a Ref.
        return *Live().front();
    }
    // Pins the units where they stand while the frames run, so that only the mine decides what is hit.
    void PinnedFrames(const std::vector<std::pair<UnitEntity*, engine::Vec2>>& pins, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // Positions are set before each frame, so an enemy can drift by no more than one
            // frame's movement before it is put back.
            for (const auto& [unit, at] : pins)
                unit->SetPosition(at);
            m_Game.Frames(1);
        }
    }

    UnitEntity* m_Starter = nullptr;
    // Declared ahead of m_Game, so the capture is running before the game is built and is
    // destroyed after it.
    engine::ScopedCapture m_Log;
    testsupport::HeadlessGame m_Game{std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"};
    engine::Scene* m_Run = nullptr;
    SpiderEntity* m_Spider = nullptr;
    FoeEntity* m_Foe = nullptr;
    MinefieldEntity* m_Minefield = nullptr;
    MinefieldDescription* m_Description = nullptr;
};

TEST_F(MinefieldTest, AWaveStartThrowsFiveMinesAThirdOfASecondApartLandingAboveOrBelowTheSpider)
{
    // The wave is raised while the description is still locked, and lowered before the unlock, so
    // that the CheckWave call below is what starts the throwing.
    m_Foe->WaveSpawnedNotice().Raise(true);
    m_Game.Frames(30);
    EXPECT_TRUE(m_Minefield->Mines().empty()) << "nothing before the relic";
    m_Foe->WaveSpawnedNotice().Raise(false);
    m_Description->SetIsUnlocked(true);
    ASSERT_TRUE(m_Minefield->IsInited());
    m_Minefield->CheckWave(true);
    ASSERT_EQ(m_Minefield->Mines().size(), 1u) << "the first throw at once";
    // The first throw happens inside CheckWave with no frame in between, so the clock still shows
    // the moment of that throw. ThrowTimes then sees one mine already listed and reports just the
    // four that follow.
    const double first = engine::Time::RealTime();
    const Mine* firstMine = Live().front();
    ASSERT_TRUE(firstMine->IsFlying());
    std::vector<double> at = ThrowTimes(4, 200);
    ASSERT_EQ(at.size(), 4u);
    at.insert(at.begin(), first);
    constexpr double Frame = testsupport::HeadlessGame::FrameTime;
    // Throws are noticed on whole frames, so a gap of 0.3 s can be off by up to one frame. Five
    // times give four gaps.
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 0.3, Frame + 1e-6) << "throw " << i;

    // Each flies 2 s.
    EXPECT_TRUE(Live().front()->IsFlying());
    // The fifth throw comes about 4 x 0.3 = 1.2 s after the first, so the first mine still has
    // some 0.8 s of its flight left here.
    ASSERT_TRUE(m_Game.RunUntil([&] { return !Live().front()->IsFlying(); }, 200));
    EXPECT_NEAR(engine::Time::RealTime() - first, 2.0, 2 * Frame + 1e-6);
    ASSERT_TRUE(m_Game.RunUntil([&] { return AllArmed(); }, 300));
    const float spiderY = m_Spider->Position().y;
    const auto mines = Live();
    ASSERT_EQ(mines.size(), 5u) << "five, no more";
    for (std::size_t i = 0; i < mines.size(); ++i) {
        const engine::Vec2 p = mines[i]->Position();
        EXPECT_FLOAT_EQ(p.x, MinefieldEntity::MineDeployPositionX);
        // The absolute value accepts both sides of the Spider, and the small margin absorbs float
        // rounding at the ends of the 5 to 10 band.
        EXPECT_GE(std::fabs(p.y - spiderY), 5.0f - 1e-4f);
        EXPECT_LE(std::fabs(p.y - spiderY), 10.0f + 1e-4f);
        // Running j up to i compares each pair once, ten pairs for five mines.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::fabs(p.y - mines[j]->Position().y), 1.0f) << "mines " << j << " and " << i;
    }
}

// A fraction left in the count is worth one more whole throw: 5 + 0.5 = 5.5 gives six mines. Six
// throws span five gaps, 1.5 s in all, which the frames run here have to cover.
TEST_F(MinefieldTest, FivePointFiveMinesThrowSix)
{
    m_Description->SetIsUnlocked(true);
    Take(*m_Minefield, m_Description->MineCountParam, 0.5f);
    EXPECT_FLOAT_EQ(m_Minefield->MineSpawnCount(), 5.5f);
    m_Minefield->CheckWave(true);
    m_Game.Frames(150);
    EXPECT_EQ(m_Minefield->Mines().size(), 6u);
}

TEST_F(MinefieldTest, ATouchedMineBlastsTheThreeByThreeBoxInFrontOfItOnceAQuarterOfASecondLater)
{
    Mine& mine = OneArmedMine();
    // Copied now, because the mine is gone by the end of the test while the enemies' places are
    // still derived from this point.
    const engine::Vec2 p = mine.Position();
    bool detonated = false;
    double touchedAt = 0.0;
    double blastAt = 0.0;
    auto watch = mine.OnDetonated.AddScoped([&](Mine&) {
        detonated = true;
        blastAt = engine::Time::RealTime();
    });
    // Inside the box (3 wide out from the mine, 3 high); beyond its far side; above its top.
    const engine::Vec2 inside{p.x - 1.0f, p.y}, farther{p.x - 4.5f, p.y}, above{p.x - 1.5f, p.y + 2.4f};
    // The first enemy stands 1 unit out, well within the reach of 3. The second is 1.5 units past
    // that reach, and the third is 2.4 up, more than half the box's height of 3.
    UnitEntity& in = Enemy(inside);
    UnitEntity& out = Enemy(farther);
    UnitEntity& high = Enemy(above);
    const std::vector<std::pair<UnitEntity*, engine::Vec2>> pins{{&in, inside}, {&out, farther}, {&high, above}};
    // One frame per step makes touchedAt the time of the frame in which the detonation began,
    // which is what the quarter second is measured from.
    for (int i = 0; i < 20 && !mine.IsDetonationStarted(); ++i) {
        PinnedFrames(pins, 1);
        touchedAt = engine::Time::RealTime();
    }
    ASSERT_TRUE(mine.IsDetonationStarted()) << "the enemy in front touched the mine";
    PinnedFrames(pins, 30);
    ASSERT_TRUE(detonated);
    EXPECT_NEAR(blastAt - touchedAt, 0.25, testsupport::HeadlessGame::FrameTime + 1e-6);
    // Exact equality with one blast's damage is what shows a single hit; two hits would double the
    // loss.
    EXPECT_FLOAT_EQ(Lost(in), m_Minefield->ExplosionDamage()) << "damaged once";
    EXPECT_FLOAT_EQ(Lost(out), 0.0f);
    EXPECT_FLOAT_EQ(Lost(high), 0.0f);
    EXPECT_TRUE(m_Minefield->Mines().empty());
    EXPECT_TRUE(m_Log->Contains("Audio (recorded): \"BlockBreak\"")) << "the blast's sound";
}

TEST_F(MinefieldTest, AHalfAgainRadiusTalentReachesFourAndAHalfStillThreeHigh)
{
    m_Description->SetIsUnlocked(true);
    Take(*m_Minefield, m_Description->ExplosionRadiusParam, 0.5f);
    // The talent raises the base of 3 by half: 3 x 1.5 = 4.5.
    EXPECT_FLOAT_EQ(m_Minefield->ExplosionDistance(), 4.5f);
    // This applies a second talent, for the mine count. The radius talent has to survive it, or
    // the farther enemy below would not be hit.
    Mine& mine = OneArmedMine();
    const engine::Vec2 p = mine.Position();
    const engine::Vec2 toucher{p.x - 1.0f, p.y}, reach{p.x - 4.2f, p.y}, above{p.x - 1.0f, p.y + 2.4f};
    UnitEntity& near = Enemy(toucher);
    // 4.2 units out lies beyond the plain reach of 3 but within 4.5, so damage here can come only
    // from the widened box. The nearer enemy is there to touch the mine.
    UnitEntity& far = Enemy(reach);
    UnitEntity& high = Enemy(above);
    const std::vector<std::pair<UnitEntity*, engine::Vec2>> pins{{&near, toucher}, {&far, reach}, {&high, above}};
    // The reference turns null if the mine goes away. In that case fx stays null and the assertion
    // reports it, instead of a dead object being read.
    engine::Ref<Mine> held(&mine);
    // These frames must last past the touch and the quarter second to the blast, yet end before
    // the mine and its effect are removed.
    PinnedFrames(pins, 20);
    engine::SpriteRenderer* fx = nullptr;
    if (Mine* live = held.Get())
        if (engine::SceneObject* object = live->Owner().FindChild(live->DetonationFxPath))
            fx = object->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->Size().x, 4.5f) << "the blast shows its reach";
    EXPECT_FLOAT_EQ(fx->Size().y, 3.0f);
    EXPECT_GT(Lost(near), 0.0f);
    EXPECT_GT(Lost(far), 0.0f) << "4.5 units out";
    EXPECT_FLOAT_EQ(Lost(high), 0.0f) << "still 3 high";
}

TEST_F(MinefieldTest, AWaveEndingWhileMinesFlyStopsThemInTheAirAndSetsThemOffSilently)
{
    m_Description->SetIsUnlocked(true);
    Take(*m_Minefield, m_Description->MineCountParam, -3.0f);
    m_Minefield->CheckWave(true);
    // The second throw comes 0.3 s after the first and a flight takes 2 s, so there is a stretch
    // in which both are airborne.
    m_Game.Frames(30); // both thrown, both in the air
    const auto mines = Live();
    ASSERT_EQ(mines.size(), 2u);
    // Ending the wave empties Mines() while the mines themselves live a little longer, so the test
    // needs references of its own to follow them.
    std::vector<engine::Ref<Mine>> held;
    int raised = 0;
    std::vector<engine::ScopedConnection> watches;
    for (Mine* mine : mines) {
        ASSERT_TRUE(mine->IsFlying());
        held.emplace_back(mine);
        watches.push_back(mine->OnDetonated.AddScoped([&](Mine&) { ++raised; }));
    }
    const engine::Vec2 stopped = mines[0]->Position();
    m_Minefield->CheckWave(false);
    EXPECT_TRUE(m_Minefield->Mines().empty());
    m_Game.Frames(10);
    ASSERT_TRUE(held[0]);
    // Compared exactly: a mine that flew on for even one of the ten frames would differ.
    EXPECT_TRUE(held[0]->Position() == stopped) << "it stays where it was";
    EXPECT_FALSE(held[0]->IsFlying());
    m_Game.Frames(60);
    EXPECT_EQ(raised, 0) << "no blast";
    EXPECT_FALSE(held[0]) << "gone once its detonation has played";
    EXPECT_FALSE(held[1]);
}

TEST_F(MinefieldTest, ASecondActivationIsIgnoredAZeroFlightLandsAtOnceAndTheReleaseStopsEverySequence)
{
    m_Description->SetIsUnlocked(true);
    // Unlocking has already activated the minefield. If this call subscribed a second time, the
    // notice below would start two sequences and throw two mines at once.
    m_Minefield->Activate(); // a relic found in a run where the minefield works from the start
    m_Description->ThrowingMineTime = 0.0f;
    m_Foe->WaveSpawnedNotice().Raise(true);
    ASSERT_EQ(m_Minefield->Mines().size(), 1u) << "one sequence: one first throw";
    Mine* first = Live().front();
    EXPECT_FALSE(first->IsFlying()) << "landed at once";
    EXPECT_TRUE(first->Position() == first->DeployPosition());
    // A zero flight time is where a progress of elapsed over duration would become 0 / 0, and the
    // position with it not a number.
    EXPECT_FALSE(std::isnan(first->Position().y));
    // Long enough for the four later throws at 0.3 s apart; a doubled sequence would end with ten
    // mines.
    m_Game.Frames(100);
    EXPECT_EQ(m_Minefield->Mines().size(), 5u) << "one set per wave";

    m_Minefield->CheckWave(false);
    m_Minefield->CheckWave(true);
    // Starting the wave twice without ending it runs two sequences side by side, and each throws
    // its first mine at once. Dispose must therefore stop both, not just the latest.
    m_Minefield->CheckWave(true);
    ASSERT_EQ(m_Minefield->Mines().size(), 2u) << "two sequences running";
    m_Minefield->Dispose();
    m_Game.Frames(100);
    EXPECT_EQ(m_Minefield->Mines().size(), 2u) << "neither sequence throws again";
    EXPECT_FALSE(m_Description->IsUnlocked());
}

} // namespace
} // namespace durnhold
