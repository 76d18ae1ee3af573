// The dock station in a headless run: the bonus with the defaults and with damage talents, two stations
// serving at once, the lifetime steps ending with the station, and the hatch's cooldown from the take.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/gadgets/DocStation.h"
#include "game/abilities/gadgets/DocStationAbility.h"
#include "game/abilities/gadgets/DocStationDescription.h"
#include "game/abilities/gadgets/DocStationEntity.h"
#include "game/core/data/Tag.h"
#include "game/units/IUnitEntity.h"
#include "tests/game/abilities/GadgetsRun.h"

namespace {

using durnhold::DocStationAbility;
using durnhold::DocStationEntity;

// Runs on the full headless game. SetUp looks up the ability, its description, the drill and the
// hero, gives the bonus known values and records speed0 and damage0. The tests compare with these
// two readings and not with absolute numbers, so whatever else modifies speed or damage in the run
// does not matter. A test calls SetDown for a station in place, then lets time pass with Within or
// Seconds until the bonus comes or goes.
class DocStationTest : public gadgetstest::GadgetsRun {
protected:
    void SetUp() override
    {
        GadgetsRun::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on with a run that did not come up.
        if (HasFatalFailure())
            return;
        station = player->GetAbility<DocStationAbility>();
        ASSERT_NE(station, nullptr);
        description = dynamic_cast<durnhold::DocStationDescription*>(station->AbilityDescription());
        ASSERT_NE(description, nullptr);
        drill = player->GetAbility<durnhold::UnitDrillingEntity>();
        ASSERT_NE(drill, nullptr);
        hero = player->HeroEntity();
        ASSERT_NE(hero, nullptr);
        description->SpeedEfficiency = 0.3f;
        description->DamageEfficiency = 0.3f;
        // With no cooldown the hatch refills at once and SetDown can be called twice in a row; the
        // tests about the cooldown set their own value.
        description->Cooldown = 0.0f;
        description->DamageParam = &damageTag;
        // The description is edited in memory, so the ability has to be told. The tests make the
        // same call after each later edit, before they take a station.
        station->OnParametersChanged();
        // Both readings come before a test sets a station down, so they are the values without the
        // bonus.
        speed0 = hero->MovingSpeedModifier();
        damage0 = drill->CustomDamageModifier();
    }
    // Unlocks the ability on first use, gives the game two frames to fill the hatch and returns
    // the station waiting there. The result is null when the hatch is empty, as it is while a
    // cooldown runs.
    DocStationEntity* Next()
    {
        if (!description->IsUnlocked())
            description->SetIsUnlocked(true);
        game->Frames(2);
        // Stations already carried out can still be in the list, so only one that reports itself
        // in the spawner will do.
        for (DocStationEntity* s : station->DocStations())
            if (s->IntoTheSpawner())
                return s;
        return nullptr;
    }
    // Out of the hatch and set down at dx from the Spider's middle, level with the hero.
    DocStationEntity* SetDown(float dx)
    {
        DocStationEntity* s = Next();
        if (!s)
            return nullptr;
        // The offset is added to the hero's position: with the hero at x = 10, a dx of -3 puts the
        // station at x = 7.
        const engine::Vec2 at = hero->Position() + engine::Vec2{dx, 0.0f};
        PullOutTo(*s, *s->View(), at);
        game->Frames(3);
        return s;
    }

    DocStationAbility* station = nullptr;
    durnhold::DocStationDescription* description = nullptr;
    durnhold::UnitDrillingEntity* drill = nullptr;
    durnhold::IUnitEntity* hero = nullptr;
    durnhold::TalentParameterTag damageTag;
    float speed0 = 0.0f;
    int damage0 = 0;
};

TEST_F(DocStationTest, TheDefaultsAddThreeTenthsToTheHerosSpeedAndNothingToTheDrill)
{
    DocStationEntity* s = SetDown(-3.0f);
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->IntoTheSpider());
    ASSERT_TRUE(s->IsActive()) << "set down outside the machine, it switches on";
    // The bonus may come a little after the station switches on, hence a wait of up to 0.2 s
    // instead of a check at once.
    ASSERT_TRUE(Within(0.2, [&] { return s->IsBuffActive(); }));
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0 + 0.3f);
    // The drill's modifier is an int, so 0.3 counts as 0, while the speed modifier is a float and
    // takes the 0.3 whole.
    EXPECT_EQ(drill->CustomDamageModifier(), damage0) << "0.3 of a multiple is none";
    EXPECT_TRUE(s->View()->IsLinkShown());
}

TEST_F(DocStationTest, DamageTalentsSummingToSevenTenthsAddOneWholeMultiple)
{
    station->AddParameter(&damageTag, 0.4f);
    station->AddParameter(&damageTag, 0.3f);
    // The description's 0.3 plus the talents' 0.4 and 0.3 make 1.0, just enough for one whole
    // multiple.
    EXPECT_EQ(station->DocStationDamage(), 1);
    DocStationEntity* s = SetDown(-3.0f);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Within(0.2, [&] { return s->IsBuffActive(); }));
    EXPECT_EQ(drill->CustomDamageModifier(), damage0 + 1);
    // The sum is now 2.0. The old bonus of 1 must be taken back before the 2 is given; otherwise
    // the drill would stand at damage0 + 3.
    station->AddParameter(&damageTag, 1.0f);
    EXPECT_EQ(drill->CustomDamageModifier(), damage0 + 2) << "a purchase while serving swaps the bonus";
    // Destroying a serving station has to withdraw the bonus now in force, 2, and not the 1 it
    // began with.
    s->Destroy(false);
    EXPECT_EQ(drill->CustomDamageModifier(), damage0);
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0);
}

TEST_F(DocStationTest, TwoStationsInRangeGiveTheBonusOnceAndLeavingBothRemovesIt)
{
    DocStationEntity* a = SetDown(-3.0f);
    DocStationEntity* b = SetDown(-4.0f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    ASSERT_TRUE(Within(0.2, [&] { return a->IsBuffActive() && b->IsBuffActive(); }));
    // The stack counts the serving stations, but the bonus does not grow with it: it is given once
    // and withdrawn when the count is back at 0.
    EXPECT_EQ(station->BuffStack(), 2);
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0 + 0.3f) << "once, however many serve";
    Place(*a->View(), hero->Position() + engine::Vec2{-12.0f, 0.0f});
    ASSERT_TRUE(Within(0.2, [&] { return !a->IsBuffActive(); }));
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0 + 0.3f) << "the other still serves";
    // One unit higher than the first station, so the two are not put on the same spot.
    Place(*b->View(), hero->Position() + engine::Vec2{-12.0f, 1.0f});
    ASSERT_TRUE(Within(0.2, [&] { return !b->IsBuffActive(); }));
    EXPECT_EQ(station->BuffStack(), 0);
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0);
}

TEST_F(DocStationTest, TheLifetimeStepsEndWithTheStationAndAStationWhoseObjectGoesWithdrawsItsBonus)
{
    description->Lifetime = 1.0f;
    station->OnParametersChanged();
    DocStationEntity* s = SetDown(-3.0f);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Within(0.2, [&] { return s->IsBuffActive(); }));
    // The reference turns false once the scene object is gone. The wait watches it and not s,
    // which may no longer point to a live entity by then.
    engine::Ref<durnhold::DocStation> view = s->View();
    ASSERT_TRUE(Within(1.5, [&] { return !view; })) << "it breaks once its second has passed";
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0);

    // A minute is far longer than the rest of the test, so the lifetime cannot be what ends the
    // second station.
    description->Lifetime = 60.0f;
    station->OnParametersChanged();
    DocStationEntity* t = SetDown(-3.0f);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(Within(0.2, [&] { return t->IsBuffActive(); }));
    // The scene object is destroyed directly, without the entity's own Destroy, so the entity must
    // notice the loss and withdraw the bonus itself.
    t->View()->DestroyObject();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0) << "a station gone without its ruin no longer serves";
    EXPECT_EQ(station->BuffStack(), 0);
    // With no cooldown a fresh station may already wait in the hatch, so the list need not be
    // empty; it may just hold no station outside.
    for (DocStationEntity* left : station->DocStations())
        EXPECT_TRUE(left->IntoTheSpawner());
}

TEST_F(DocStationTest, TheNextStationComesACooldownAfterTheLastLeftTheHatch)
{
    description->Cooldown = 2.0f;
    station->OnParametersChanged();
    DocStationEntity* s = SetDown(-3.0f);
    ASSERT_NE(s, nullptr);
    // SetDown has run a few frames since the station left the hatch, so this reading is slightly
    // late; the tolerance of 0.1 s covers it.
    const double taken = engine::Time::TimeSinceLevelLoad();
    EXPECT_FALSE(station->Spawner()->GetBool(DocStationAbility::Open));
    s->Destroy(true);
    ASSERT_TRUE(Within(3.0, [&] { return station->DocStationIntoSpawner(); }));
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad() - taken, 2.0, 0.1) << "from the take, not from the ruin";
    EXPECT_TRUE(station->Spawner()->GetBool(DocStationAbility::Open));
}

TEST_F(DocStationTest, HeldTimeDoesNotCountTowardTheLifetime)
{
    description->Lifetime = 2.0f;
    station->OnParametersChanged();
    DocStationEntity* s = SetDown(-3.0f);
    ASSERT_NE(s, nullptr);
    engine::Ref<durnhold::DocStation> view = s->View();
    Latch(*view);
    Seconds(1.0);
    Unlatch(*view);
    // Of the 2.6 s gone by, 1.0 s was held and only 1.6 s count against the lifetime of 2 s. About
    // 0.4 s remain, well within the wait that follows.
    Seconds(1.6);
    EXPECT_TRUE(view) << "a second held, it is not gone at 2.6 s";
    EXPECT_TRUE(Within(1.0, [&] { return !view; })) << "it breaks about 3 s after it left the hatch";
}

TEST_F(DocStationTest, AStationCarriedBackInKeepsItsBonusUntilTheUndockingRemovesItAndRefillsTheHatch)
{
    // Far longer than the test runs, so a station in the hatch at the end can only come from the
    // undocking.
    description->Cooldown = 100.0f;
    station->OnParametersChanged();
    DocStationEntity* s = SetDown(-3.0f);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(Within(0.2, [&] { return s->IsBuffActive(); }));
    // The bonus has to be active before the station is picked up, because holding it switches it
    // off and it could not earn the bonus afterwards.
    Latch(*s->View());
    EXPECT_FALSE(s->IsActive());
    Place(*s->View(), spider->Position() + engine::Vec2{0.0f, 0.75f});
    game->Frames(3);
    ASSERT_TRUE(s->IntoTheSpider());
    Unlatch(*s->View());
    Seconds(0.5);
    EXPECT_FALSE(s->IsActive()) << "dropped inside, it stays off";
    EXPECT_TRUE(s->IsBuffActive()) << "and keeps the bonus";
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0 + 0.3f);
    EXPECT_FALSE(station->DocStationIntoSpawner()) << "the cooldown keeps the hatch empty";
    // The event is raised by hand, so only the ability's answer to it is tested and no real
    // undocking has to be played.
    spider->OnUndockingCompleted.Raise();
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed0) << "removed, it withdraws the bonus";
    ASSERT_EQ(station->DocStations().size(), 1u);
    EXPECT_TRUE(station->DocStations().front()->IntoTheSpawner()) << "the hatch is filled at once";
}

} // namespace
