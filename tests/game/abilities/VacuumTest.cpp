// The vacuum and its gun: aiming, the pull by distance and cone, the bounded storage, unloading into the
// scrap announcements, latched items and the storage indicator.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Instantiate.h"
#include "game/abilities/hoover/HooverItem.h"
#include "game/abilities/hoover/ICarriedItem.h"
#include "game/abilities/hoover/ICarriedItemsContainer.h"
#include "game/abilities/hoover/ResourceHooverDescription.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"
#include "game/abilities/hoover/ResourceHooverUI.h"
#include "game/hero/IPlayerAbility.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "tests/game/abilities/ToolsRig.h"

namespace {

using durnhold::DrillGun;
using durnhold::ResourceEntity;
using durnhold::ScrapProvider;

// Stands in for a gadget lying on the ground. It does not move when pushed; it records the force,
// so the length of the list tells how often it was pulled.
class FakeGadget final : public durnhold::ICarriedItem {
public:
    explicit FakeGadget(engine::Vec2 at) : position(at) {}
    engine::Vec2 Position() const override { return position; }
    bool PickLocked() const override { return locked; }
    void PushOut(engine::Vec3, float force) override { pushes.push_back(force); }
    engine::Vec2 position;
    bool locked = false;
    std::vector<float> pushes;
};

// A gadget ability in the bomb's slot.
class FakeBomb final : public durnhold::IPlayerAbility, public durnhold::ICarriedItemsContainer {
public:
    // One object is both the ability in the slot and the container of gadgets, which is how the
    // vacuum comes to know of them. The list holds plain pointers, and the test keeps the gadgets
    // alive.
    bool IsLocked() const override { return false; }
    void SetIsLocked(bool) override {}
    const std::vector<durnhold::ICarriedItem*>& CarriedItems() const override { return items; }
    std::vector<durnhold::ICarriedItem*> items;
};

// The rig's constructor has built gun, world and player before SetUp runs, and its members are
// still there during TearDown.
class VacuumTest : public ::testing::Test, public toolstest::ToolsRig {
protected:
    void SetUp() override
    {
        // Without gravity, the velocity of a loose item comes from the pull alone and can be
        // compared with a computed value.
        physics.SetGravity({0.0f, 0.0f});
        Frames(2);
        // A straight line from (0, 0) to (1, 1) returns its input, so the expected shares of the
        // power can be worked out by hand.
        curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        description.VacuumPowerCurve = curve;
        oreB.Name = "Copper";
        // The second kind borrows the first one's view, so the two can be told apart by their
        // description while both can be shown.
        oreB.View = ore.View;
        dir.Write("Templates/Indicator.json", R"({"$type": "Template", "Name": "Indicator", "Components": [{"$type": "ResourceHooverUI"}],
            "Children": [{"Name": "Panel", "Children": [{"Name": "Bar", "Components": [{"$type": "SpriteRenderer", "Size": [0.05, 0.1]}]},
                                                       {"Name": "Front", "Components": [{"$type": "SpriteRenderer"}]}]}]})");
    }
    void TearDown() override
    {
        // Loose items are disposed while the scene and the world still exist, and then the list
        // lets go of them.
        for (auto& item : worldEntity->LevelResources())
            item->Dispose();
        worldEntity->LevelResources().clear();
    }
    // The owner is a parameter because the gadget test brings a player of its own. The vacuum
    // listens to the rig's aim and gun, the same ones MakeDrill uses.
    std::unique_ptr<durnhold::ResourceHooverEntity> MakeVacuum(durnhold::PlayerEntity& owner)
    {
        auto vacuum = std::make_unique<durnhold::ResourceHooverEntity>();
        vacuum->Inject(description, scrap, aim, nullptr);
        vacuum->InjectHero(owner, owner.HeroEntity());
        vacuum->SetDrillGun(gun);
        vacuum->SetWorld(worldEntity.get());
        return vacuum;
    }
    // Without a kind the item is ordinary ore. The world's list shares ownership, and the returned
    // reference is to the item itself, so it stays valid when the list grows.
    ResourceEntity& Loose(engine::Vec2 at, durnhold::DraggingResourceDescription* kind = nullptr)
    {
        auto item = std::make_shared<ResourceEntity>(kind ? kind : &ore, &factory);
        item->Generate({at.x, at.y, 0.0f});
        worldEntity->LevelResources().push_back(item);
        return *item;
    }
    // Null when the item has no view, so tests check it before reading the velocity.
    static engine::Rigidbody* Body(const ResourceEntity& item) { return item.View() ? item.View()->Rigidbody() : nullptr; }
    // The gun at the origin, aiming along +x.
    void AimRight()
    {
        // Both the holder and the gun's own offset are cleared, because the expected distances and
        // angles are measured from the origin.
        holder->SetPosition({});
        gun->Owner().SetLocalPosition({});
        gun->SetGunDirection({1.0f, 0.0f});
    }

    engine::AnimationCurve curve;
    durnhold::ResourceHooverDescription description;
    durnhold::DraggingResourceDescription oreB;
    ScrapProvider scrap;
};

TEST_F(VacuumTest, AimingExactlyLeftTurnsTheGunUprightAndMirrored)
{
    // From (5, 0) the aim points along (-1, 0), an angle of 180. Turning the gun by that would put
    // it upside down, so the scale is flipped in x and the rotation stays 0.
    holder->SetPosition({5.0f, 0.0f});
    gun->Aim(0.02f); // no cursor: it sits at the origin, left of the gun
    EXPECT_FLOAT_EQ(gun->Angle(), 180.0f);
    EXPECT_FLOAT_EQ(gun->Owner().LocalScale().x, -1.0f);
    EXPECT_FLOAT_EQ(gun->Owner().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(gun->Owner().Rotation(), 0.0f);
    EXPECT_TRUE(gun->IsMirrored());
    EXPECT_FLOAT_EQ(DrillGun::SignedAngle({0.0f, -1.0f}), -90.0f);
    // A vector of no length has no angle; the result is a plain 0.
    EXPECT_FLOAT_EQ(DrillGun::SignedAngle({0.0f, 0.0f}), 0.0f);
}

TEST_F(VacuumTest, WithAStickEachStepOfTwoHundredthsClosesTwentyPercentOfTheGap)
{
    // The mode outlives this test's objects, and the rig's destructor puts it back.
    durnhold::InputModeUtil::SwitchTo(durnhold::InputMode::Touch);
    // A newly made gun is used because the sums start from a direction of rest, (0, 0).
    auto& fresh = *engine::templates::Instantiate(*Template("Templates/Gun"), *scene).GetComponent<DrillGun>();
    fresh.Aim(0.02f);
    // The first step gives 0 + 0.2 * (1 - 0) = 0.2 and the second 0.2 + 0.2 * (1 - 0.2) = 0.36.
    // The gap shrinks by a fifth at each of them, and y has no gap to close.
    EXPECT_NEAR(fresh.GunDirection().x, 0.2f, 1e-6f) << "from rest toward the last direction, (1, 0)";
    fresh.Aim(0.02f);
    EXPECT_NEAR(fresh.GunDirection().x, 0.36f, 1e-6f);
    EXPECT_NEAR(fresh.GunDirection().y, 0.0f, 1e-6f);
}

TEST_F(VacuumTest, AtTierZeroThePullFallsOffWithTheSquaredDistanceInsideTheCone)
{
    auto vacuum = MakeVacuum(*player);
    EXPECT_TRUE(vacuum->CarriedItemsContainers().empty()) << "no gadget ability yet, and no none held for one";
    AimRight();
    aim.alternativePush.Raise();
    // One push reaches the vacuum, which starts sucking and puts the gun into the matching state.
    // FixedTick is measured in that state.
    ASSERT_TRUE(vacuum->IsSucking());
    ASSERT_EQ(gun->State(), DrillGun::DrillGunState::Sucking);
    const float f = description.VacuumPower;
    struct Case {
        const char* what;
        engine::Vec2 at;
        float share; // of F
    };
    const float r = 3.0f;
    // Degrees are turned into radians. The two angles lie on either side of the cone's edge, so
    // one item is pulled and the other is not.
    const float off21 = 21.0f / 57.29578f, off19 = 19.0f / 57.29578f;
    // At 3 units the share is 1 - 9/25 = 0.64, and at 5 units it is 1 - 25/25 = 0. The item 0.5
    // behind the gun is far outside the cone and still gets the full power, without even the small
    // loss of 0.25/25 that its distance would cost.
    const std::vector<Case> cases = {
        {"3 units ahead", {3.0f, 0.0f}, 1.0f - 9.0f / 25.0f},
        {"5 units ahead", {5.0f, 0.0f}, 0.0f},
        {"21 degrees off", {r * std::cos(off21), r * std::sin(off21)}, 0.0f},
        {"19 degrees off", {r * std::cos(off19), r * std::sin(off19)}, 1.0f - 9.0f / 25.0f},
        {"behind, inside the inner radius", {-0.5f, 0.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceEntity& item = Loose(c.at);
        engine::Rigidbody* body = Body(item);
        ASSERT_NE(body, nullptr);
        // A single tick acts on a body at rest, so the speed read afterwards is what that one pull
        // gave: power times share, divided by the mass.
        vacuum->FixedTick();
        const float expected = f * c.share / body->Mass();
        // The tolerance grows with the expected speed, and its fixed part keeps it above zero for
        // the cases without a pull.
        EXPECT_NEAR(body->Velocity().Length(), expected, 1e-3f * (1.0f + expected));
        // A body that was not pulled has no direction to compare.
        if (c.share > 0.0f) {
            const engine::Vec2 toward = (engine::Vec2{} - c.at).Normalized();
            EXPECT_NEAR(body->Velocity().Normalized().x, toward.x, 1e-4f) << "toward the barrel";
        }
        // The item goes before the next case, so there is one loose item per tick.
        item.Dispose();
        worldEntity->LevelResources().clear();
    }
}

TEST_F(VacuumTest, AGadgetIsPulledOnlyInsideTheCone)
{
    FakeBomb bomb;
    // The first stands where a resource would get the full pull. The other two share one spot, so
    // the lock is the only difference between them.
    FakeGadget behind({-0.5f, 0.0f}), ahead({3.0f, 0.0f}), held({3.0f, 0.0f});
    held.locked = true;
    bomb.items = {&behind, &ahead, &held};
    durnhold::PlayerAbilityTable gadgets;
    // The table names a type and not an object, so the player makes its own FakeBomb. The list
    // prepared above is therefore copied into that one below.
    gadgets.Set<FakeBomb>(durnhold::PlayerAbilitySlot::BombAbility);
    // The rig's own player was built from a table without a bomb, so this test needs another.
    durnhold::PlayerEntity owner(heroFactory, movement, factory, gadgets);
    owner.Init([] {});
    auto* slot = owner.GetAbility<FakeBomb>();
    ASSERT_NE(slot, nullptr);
    slot->items = bomb.items;
    auto vacuum = MakeVacuum(owner);
    ASSERT_EQ(vacuum->CarriedItemsContainers().size(), 1u);
    AimRight();
    aim.alternativePush.Raise();
    vacuum->FixedTick();
    EXPECT_TRUE(behind.pushes.empty()) << "gadgets have no inner radius";
    ASSERT_EQ(ahead.pushes.size(), 1u);
    // The force handed to a gadget is 0.64 of the power, with no mass in it, unlike the speed of a
    // resource body.
    EXPECT_FLOAT_EQ(ahead.pushes[0], description.VacuumPower * (1.0f - 9.0f / 25.0f));
    EXPECT_TRUE(held.pushes.empty()) << "a locked gadget is left alone";
}

TEST_F(VacuumTest, TheEleventhResourceFindsTheStorageFullAndStaysLoose)
{
    auto vacuum = MakeVacuum(*player);
    int filled = 0, changed = 0;
    // The returned connections have to be kept in variables, since dropping them would end the
    // counting.
    auto f = vacuum->OnStorageFilled.AddScoped([&] { ++filled; });
    auto c = vacuum->OnStorageChanged.AddScoped([&] { ++changed; });
    std::vector<ResourceEntity*> items;
    // The items lie one unit apart because AddItemToStorage is given a position, and that position
    // has to pick out the intended item.
    for (int i = 0; i < 11; ++i)
        items.push_back(&Loose({1.0f + i, 2.0f}));
    for (ResourceEntity* item : items)
        vacuum->AddItemToStorage(item->Position());
    // Ten of the eleven were taken with one change announced for each. The refused one raised the
    // other event and stayed in the world's list.
    EXPECT_EQ(vacuum->Storage().size(), 10u);
    EXPECT_EQ(changed, 10);
    EXPECT_EQ(filled, 1);
    ASSERT_EQ(worldEntity->LevelResources().size(), 1u) << "stored items leave the loose loot";
    EXPECT_EQ(worldEntity->LevelResources()[0].get(), items.back());
    // No item lies near this point, and the full storage is announced all the same.
    vacuum->AddItemToStorage({50.0f, 50.0f});
    EXPECT_EQ(filled, 2) << "each contact that finds it full";
}

TEST_F(VacuumTest, UnloadingAnnouncesOneListInIntakeOrderAndHidesTheIndicator)
{
    auto vacuum = MakeVacuum(*player);
    auto& indicatorObject = engine::templates::Instantiate(*Template("Templates/Indicator"), *scene);
    auto* indicator = indicatorObject.GetComponent<durnhold::ResourceHooverUI>();
    // The indicator is attached while the storage is empty, so it starts hidden.
    indicator->Init(*vacuum);
    EXPECT_FALSE(indicator->IsPanelShown());
    std::vector<ScrapProvider::ResourceList> lists;
    auto listen = scrap.OnScrapResources.AddScoped([&](const ScrapProvider::ResourceList& l) { lists.push_back(l); });
    vacuum->ScrapStorage();
    EXPECT_TRUE(lists.empty()) << "an empty storage announces nothing";
    // The list count is still 0, so the x positions are 2, 3 and 4 as the storage fills, and no
    // two items share a place.
    for (auto* kind : {&ore, &oreB, &ore})
        vacuum->AddItemToStorage(Loose({2.0f + static_cast<float>(lists.size() + vacuum->Storage().size()), 1.0f}, kind).Position());
    EXPECT_TRUE(indicator->IsPanelShown());
    // Three of ten gives 0.05 + 0.85 * 0.3 = 0.305, between the empty width of 0.05 and the full
    // one of 0.9.
    EXPECT_NEAR(indicator->BarWidthNow(), 0.05f + 0.85f * 3.0f / 10.0f, 1e-5f);
    gun->OnStartUnloading.Raise(); // the gun touched the unloading point
    ASSERT_EQ(lists.size(), 1u);
    // The first kind appears twice, before and after the other: equal resources are neither merged
    // nor sorted.
    EXPECT_EQ(lists[0], (ScrapProvider::ResourceList{&ore, &oreB, &ore}));
    EXPECT_TRUE(vacuum->Storage().empty());
    EXPECT_FALSE(indicator->IsPanelShown());
}

TEST_F(VacuumTest, TheIndicatorOfAStorageOfNoSizeShowsFull)
{
    // A storage size of zero or below cannot be divided by, so the full width is returned whatever
    // the count. The last line shows that an empty storage of normal size gives the least width.
    EXPECT_FLOAT_EQ(durnhold::ResourceHooverUI::BarWidth({0.05f, 0.9f}, 0, 0), 0.9f);
    EXPECT_FLOAT_EQ(durnhold::ResourceHooverUI::BarWidth({0.05f, 0.9f}, 3, -2), 0.9f);
    EXPECT_FLOAT_EQ(durnhold::ResourceHooverUI::BarWidth({0.05f, 0.9f}, 0, 10), 0.05f);
}

// A relic's loose item with a vacuum handle on its object.
class LatchTest : public VacuumTest {
protected:
    void SetUp() override
    {
        VacuumTest::SetUp();
        vacuum = MakeVacuum(*player);
        relicItem = &Loose({0.3f, 0.0f}, &relic);
        // The handle must be on the view's object before SuckItem sees it, since it is what makes
        // the item latch and not go into the storage.
        handle = &relicItem->View()->Owner().AddComponent<durnhold::HooverItem>();
        dropped = handle->OnDropped.AddScoped([this] { ++drops; });
        AimRight();
        // Suction is running before the item arrives, so that the first test can show latching end
        // it.
        aim.alternativePush.Raise();
        // The contact is reported by hand, so no test depends on the physics bringing the item to
        // the gun.
        vacuum->SuckItem(relicItem->View()->Owner());
    }
    std::unique_ptr<durnhold::ResourceHooverEntity> vacuum;
    ResourceEntity* relicItem = nullptr;
    durnhold::HooverItem* handle = nullptr;
    engine::ScopedConnection dropped;
    int drops = 0;
};

TEST_F(LatchTest, AnItemWithAHandleIsLatchedNotStoredAndFollowsTheBarrel)
{
    EXPECT_EQ(gun->HooverItem(), handle);
    EXPECT_FALSE(vacuum->IsSucking()) << "latching ends the suction";
    EXPECT_TRUE(vacuum->Storage().empty());
    EXPECT_FALSE(gun->CanSucking());
    aim.alternativePush.Raise();
    EXPECT_FALSE(vacuum->IsSucking()) << "no new suction while something is latched";
    holder->SetPosition({-2.0f, 1.0f});
    // The latched item is carried along by the gun's Aim. It lands on the barrel's position
    // exactly and does not trail behind.
    gun->Aim(0.02f);
    EXPECT_EQ(handle->Owner().Position(), gun->GunBarrelPosition());
}

TEST_F(LatchTest, ALatchedRelicUnloadedIsAnnouncedOnceAndFreesTheGun)
{
    std::vector<const durnhold::DraggingRelicDescription*> relics;
    auto listen = scrap.OnScrapRelic.AddScoped([&](const durnhold::DraggingRelicDescription* r) { relics.push_back(r); });
    gun->OnStartUnloading.Raise();
    EXPECT_EQ(relics, (std::vector<const durnhold::DraggingRelicDescription*>{&relic}));
    EXPECT_EQ(gun->HooverItem(), nullptr);
    EXPECT_TRUE(worldEntity->LevelResources().empty());
    // Nothing is latched and the storage is empty by now, so touching the unloading point again
    // announces nothing.
    gun->OnStartUnloading.Raise();
    EXPECT_EQ(relics.size(), 1u);
}

TEST_F(LatchTest, ALatchedItemDestroyedFreesTheGun)
{
    scene->Destroy(relicItem->View()->Owner());
    // The gun is checked a frame after the destruction. The handle went with its object, so it
    // must not be read from here on.
    Frames(1);
    EXPECT_EQ(gun->HooverItem(), nullptr);
    EXPECT_TRUE(gun->CanSucking());
    // A fresh push shows that the gun's freed state also reaches the vacuum, which refused such a
    // push while the item was latched.
    aim.alternativePush.Raise();
    EXPECT_TRUE(vacuum->IsSucking()) << "the vacuum works again";
}

TEST_F(LatchTest, PushingPrimaryWhileCarryingDropsTheItemAndDoesNotDrill)
{
    // The drill joins the same aim and gun as the vacuum, so the push has to be settled between
    // them: with an item latched it drops that item and starts no drilling.
    auto drill = MakeDrill();
    aim.primaryPush.Raise();
    EXPECT_FALSE(drill->IsDrilling());
    EXPECT_EQ(gun->HooverItem(), nullptr);
    EXPECT_EQ(drops, 1);
    // The button is released first, as the push that dropped the item does not turn into drilling
    // by being held.
    aim.primaryRelease.Raise();
    aim.primaryPush.Raise();
    EXPECT_TRUE(drill->IsDrilling()) << "pushing again drills";
    // Nothing is latched any more, so here it is the drilling that keeps the gun from sucking.
    EXPECT_FALSE(gun->CanSucking());
}

} // namespace
