// The hero service: who may take the hero's movement away and when it comes back, the ability slots and
// their wiring order, and the services handed to the abilities.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/IDependenceOnAnotherAbility.h"
#include "game/hero/IDependenceOnBoss.h"
#include "game/hero/IDependenceOnFoe.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IShopAbility.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/ISpiderMachine.h"
#include "game/input/interfaces/IMovementInput.h"
#include "tests/game/hero/HeroTestSupport.h"
#include "tests/game/units/UnitsTestSupport.h"

namespace durnhold {

// Only their addresses travel through the hero service.
class WorldEntity {};
class SpiderEntity {};
class FoeEntity {};
class BossEntity {};

namespace {

using herotest::FakeMovementInput;
using herotest::RigFactory;
using Journal = std::vector<std::string>;

// An ability that writes every call it gets into a shared journal, named by its slot.
class JournalAbility : public IPlayerAbility,
                       public IDependenceOnAnotherAbility,
                       public IDependenceOnPlayer,
                       public engine::di::IInitializable,
                       public engine::di::ITickable,
                       public engine::di::IFixedTickable,
                       public engine::di::IDisposable {
public:
    // The journal is held by reference and shared by the abilities of a test, so it records the
    // order of calls across them. It must outlive the player that owns the abilities.
    JournalAbility(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) { Note("made"); }
    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    // Keeps the lookup function, so the test can later ask it for other abilities just as a real
    // one would.
    void SetFuncSet(std::function<IPlayerAbility*(std::type_index)> l) override
    {
        lookup = std::move(l);
        Note("lookup");
    }
    // Notes a null hero under a different text, so wiring an ability before the hero exists would
    // show in the journal.
    void InjectHero(PlayerEntity&, IUnitEntity* h) override
    {
        hero = h;
        Note(h ? "hero" : "no hero");
    }
    void Initialize() override { Note("init"); }
    void FrameTick() override { Note("tick"); }
    void FixedTick() override { Note("fixed"); }
    void Dispose() override { Note("dispose"); }
    // Belongs to none of the interfaces above; the prefabs factory calls it after construction.
    // Its parameter has to be something the fixture's container can resolve, which is why the
    // constructor there binds the factory.
    void Inject(InjectedCreatingPrefabsFactory&) { Note("injected"); }

    std::function<IPlayerAbility*(std::type_index)> lookup;
    IUnitEntity* hero = nullptr;

protected:
    void Note(const char* what) { m_Journal.push_back(m_Name + " " + what); }

private:
    Journal& m_Journal;
    std::string m_Name;
    bool m_IsLocked = false;
};
// A type of its own, since abilities are looked up by exact type. Two plain `JournalAbility`
// objects couldn't be told apart that way, and the shared base serves to show that asking for a
// base finds nothing.
class SeventhAbility final : public JournalAbility {
    using JournalAbility::JournalAbility;
};
class EighthAbility final : public JournalAbility {
    using JournalAbility::JournalAbility;
};

// Powered by a shop relic; knows only its id and its own calls.
class ShopAbility final : public IPlayerAbility, public IShopAbility, public IDependenceOnWorld, public IDependenceOnSpider,
                          public IDependenceOnFoe, public IDependenceOnBoss {
public:
    explicit ShopAbility(std::string id = {}, float cooldown = 0.0f) : m_Id(std::move(id)), m_Cooldown(cooldown) {}
    bool IsLocked() const override { return locked; }
    void SetIsLocked(bool isLocked) override { locked = isLocked; }
    const std::string& Id() const override { return m_Id; }
    // Returns its cooldown, which `ActivateAbility` passes on. With different cooldowns the result
    // tells which ability answered, and the counter tells whether others were activated too.
    float Activate() override
    {
        ++activations;
        return m_Cooldown;
    }
    // Keeps the callback without calling it, so the test decides when the ability reports back.
    void Init(std::function<void(bool)> c) override { callback = std::move(c); }
    void SetWorld(WorldEntity* w) override { world = w; }
    void SetSpider(SpiderEntity* s) override { spider = s; }
    void SetFoe(FoeEntity* f) override { foe = f; }
    void SetBoss(BossEntity* b) override { boss = b; }

    bool locked = false;
    int activations = 0;
    std::function<void(bool)> callback;
    WorldEntity* world = nullptr;
    SpiderEntity* spider = nullptr;
    FoeEntity* foe = nullptr;
    BossEntity* boss = nullptr;

private:
    std::string m_Id;
    float m_Cooldown;
};
// Implements neither `IShopAbility` nor a dependence interface, whatever its name suggests. Calls
// by relic id and the handing out of services have to pass it over.
class OtherShopAbility final : public IPlayerAbility {
public:
    bool IsLocked() const override { return false; }
    void SetIsLocked(bool) override {}
};

class PlayerEntityTest : public ::testing::Test, public unitstest::UnitRig {
protected:
    PlayerEntityTest()
    {
        description.MovementSpeed = 2.0f;
        // The factory is bound in the container before it is given that container, so an ability
        // made through it can ask for the factory itself.
        container.Bind<InjectedCreatingPrefabsFactory>().FromExisting(&prefabs);
        prefabs.Inject(container);
    }
    // The main scheduler is shared by the whole test program. Stopping its tasks here, before the
    // members are destroyed, keeps them from running on into the next test or touching a scene
    // that is gone.
    ~PlayerEntityTest() override { engine::async::Scheduler::Main().StopAll(); }

    std::unique_ptr<PlayerEntity> Make(const PlayerAbilityTable& table = {})
    {
        return std::make_unique<PlayerEntity>(factory, input, prefabs, table);
    }
    std::unique_ptr<PlayerEntity> MakeInited(const PlayerAbilityTable& table = {})
    {
        auto player = Make(table);
        bool called = false;
        // The callback has to come before `Init` returns: `called` is a local and is checked on
        // the very next line.
        player->Init([&] { called = true; });
        EXPECT_TRUE(called);
        EXPECT_TRUE(player->IsInited());
        return player;
    }
    // How many moves one raise of the input gives the hero.
    size_t MovesPerInput(PlayerEntity& player)
    {
        // The cast holds because `RigFactory` makes real `UnitEntity` units. The player must have
        // a hero, so call this after `Init`.
        auto& view = ViewOf(static_cast<UnitEntity&>(*player.HeroEntity()));
        // The view records each velocity it is given, so the growth over one raise is the number
        // of times the hero is hooked to the input: 0 when held, 1 when free, 2 if it were hooked
        // twice.
        const size_t before = view.velocities.size();
        input.OnInput().Raise({1, 0});
        return view.velocities.size() - before;
    }

    engine::Scene scene{"Hero", 3};
    RigFactory factory{*this, scene};
    FakeMovementInput input;
    InjectedCreatingPrefabsFactory prefabs;
    engine::di::Container container{"Hero"}; // serves the abilities' Inject through the factory
};

TEST_F(PlayerEntityTest, TheHeroIsMadeInFrontOfTheWallAndFollowsTheInput)
{
    auto player = Make();
    // Constructing the service makes no hero; that is left to `Init`. Until then the position is
    // an empty optional rather than a made-up point.
    EXPECT_EQ(player->HeroEntity(), nullptr);
    EXPECT_FALSE(player->HeroPosition().has_value());
    player->Init([] {});
    ASSERT_EQ(factory.positions.size(), 1u);
    EXPECT_EQ(factory.positions[0], (engine::Vec3{-2, 0, 0}));
    EXPECT_TRUE(player->IsInputSubscribed());
    EXPECT_EQ(MovesPerInput(*player), 1u);
    EXPECT_EQ(player->HeroEntity()->Position(), (engine::Vec2{})) << "cached by the first tick only";
    // The unit stands at (-2, 0) from the start, but its cached position reads (0, 0) until this
    // tick refreshes it.
    player->Tick();
    EXPECT_EQ(player->HeroPosition(), (std::optional<engine::Vec2>{engine::Vec2{-2, 0}}));
}

TEST_F(PlayerEntityTest, TheHeroFollowsTheInputOnlyWhileNoOwnerHoldsItAndIsHookedAtMostOnce)
{
    // Owners are told apart by address alone. The three hold the same value 0 and are still three
    // different owners.
    const int a = 0, b = 0, stranger = 0;
    enum Op { Hold, Release };
    struct Step {
        Op op;
        const void* owner;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        size_t moves;      // per raise of the input afterwards
        size_t restricted; // owners holding it
    };
    // The owners form a set, not a counter. Holding twice with `a` leaves one entry, so a single
    // release empties it and the hero moves again. With `a` and `b` holding, releasing `a` leaves
    // `b`, so there are 0 moves and 1 owner. A null owner is never entered.
    const Case cases[] = {
        {"two owners, one released", {{Hold, &a}, {Hold, &b}, {Release, &a}}, 0, 1},
        {"two owners, both released", {{Hold, &a}, {Hold, &b}, {Release, &a}, {Release, &b}}, 1, 0},
        {"one owner holding twice", {{Hold, &a}, {Hold, &a}}, 0, 1},
        {"one owner holding twice, released once", {{Hold, &a}, {Hold, &a}, {Release, &a}}, 1, 0},
        {"a stranger's release", {{Hold, &a}, {Release, &stranger}}, 0, 1},
        {"no owner holds nothing", {{Hold, nullptr}}, 1, 0},
        {"releases without a hold", {{Release, &stranger}, {Release, nullptr}}, 1, 0},
        // The hook used to be added again by every release into an empty list: the hero walked twice per
        // frame, and a later hold removed only one of them.
        {"releases without a hold, then a hold", {{Release, &stranger}, {Release, &b}, {Hold, &a}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player for each case, so no hold or hook carries over from the case before.
        auto player = MakeInited();
        auto& view = ViewOf(static_cast<UnitEntity&>(*player->HeroEntity()));
        for (const Step& s : c.steps) {
            const size_t before = view.velocities.size();
            if (s.op == Hold)
                player->Unsubscribe(s.owner);
            else
                player->Subscribe(s.owner);
            // The velocity is compared when this step wrote exactly one. A hold on a hero that is
            // already held may write none, and then there is nothing new to compare.
            if (s.op == Hold && s.owner && view.velocities.size() == before + 1) {
                EXPECT_EQ(view.velocities.back(), (engine::Vec2{})) << "a hold stops the hero";
            }
        }
        EXPECT_EQ(MovesPerInput(*player), c.moves);
        // Ties the flag to the behaviour: it must be true exactly when a raise of the input moves
        // the hero.
        EXPECT_EQ(player->IsInputSubscribed(), c.moves == 1);
        EXPECT_EQ(player->Restricted().size(), c.restricted);
    }
}

TEST_F(PlayerEntityTest, AbilitiesAreMadeThenInjectedAndEachIsWiredBeforeTheNextIsInitialised)
{
    Journal journal;
    PlayerAbilityTable table;
    // The template argument is the type under which the ability is later found, and the function
    // makes the object. This slot has index 7 and the next one 8, which gives the journal names
    // their numbers.
    table.Set<SeventhAbility>(PlayerAbilitySlot::ResourceRadarEntity, [&] { return std::make_unique<SeventhAbility>(journal, "7"); });
    table.Set<EighthAbility>(PlayerAbilitySlot::SeismicGeneratorAbility, [&] { return std::make_unique<EighthAbility>(journal, "8"); });
    auto player = Make(table);
    // Both steps happen in the constructor of `PlayerEntity`, and all abilities are made before
    // the first is injected.
    EXPECT_EQ(journal, (Journal{"7 made", "8 made", "7 injected", "8 injected"}));
    journal.clear();

    player->Init([] {});
    // `Init` finishes one ability before it turns to the next. When "7" initialises, "8" already
    // exists and can be looked up, but has neither its hero nor its own initialisation yet.
    EXPECT_EQ(journal, (Journal{"7 lookup", "7 hero", "7 init", "8 lookup", "8 hero", "8 init"}));
    auto* seventh = player->GetAbility<SeventhAbility>();
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(player->Ability(7), seventh);
    EXPECT_EQ(seventh->hero, player->HeroEntity());
    EXPECT_EQ(seventh->lookup(typeid(EighthAbility)), player->GetAbility<EighthAbility>());
    EXPECT_EQ(seventh->lookup(typeid(JournalAbility)), nullptr) << "the exact type only";
    EXPECT_EQ(player->GetAbility<JournalAbility>(), nullptr) << "a base type of an ability is none";
    // The slots next to the filled ones and those far from them give null instead of failing.
    for (size_t slot : {0u, 6u, 9u, 20u, 21u})
        EXPECT_EQ(player->Ability(slot), nullptr) << slot;

    journal.clear();
    player->Tick();
    player->FixedTick();
    EXPECT_EQ(journal, (Journal{"7 tick", "8 tick", "7 fixed", "8 fixed"}));
    EXPECT_EQ(player->HeroEntity()->Position(), (engine::Vec2{-2, 0})) << "the hero ticked first";

    journal.clear();
    // Disposes the abilities in slot order and then drops them, so the pointer `seventh` must not
    // be used from here on.
    player->Deinit([] {});
    EXPECT_EQ(journal, (Journal{"7 dispose", "8 dispose"}));
    EXPECT_FALSE(player->IsInputSubscribed());
    EXPECT_EQ(player->GetAbility<SeventhAbility>(), nullptr) << "dropped";
    journal.clear();
    player->Tick();
    player->FixedTick();
    EXPECT_TRUE(journal.empty()) << "a late tick does nothing";
    // The hero itself is still there after `Deinit`, as this helper needs it; what has ended is
    // its link to the input.
    EXPECT_EQ(MovesPerInput(*player), 0u) << "the hero no longer follows the input";
}

TEST_F(PlayerEntityTest, ShopAbilitiesAreReachedByTheirRelicIdAndEveryAbilityByTheServicesItNeeds)
{
    PlayerAbilityTable table;
    // Two abilities share the id "Rocket" on purpose, in slots 3 and 14. Their cooldowns of 3 and
    // 9 show which one a call by id has reached.
    table.Set<ShopAbility>(PlayerAbilitySlot::RocketAbility, [] { return std::make_unique<ShopAbility>("Rocket", 3.0f); });
    // Without a function to make it, the ability is default-constructed.
    table.Set<OtherShopAbility>(PlayerAbilitySlot::ShockWaveAbility);
    table.Set<ShopAbility>(PlayerAbilitySlot::TeslaCoilAbility, [] { return std::make_unique<ShopAbility>("Rocket", 9.0f); });
    auto player = MakeInited(table);
    auto& first = static_cast<ShopAbility&>(*player->Ability(3));
    auto& second = static_cast<ShopAbility&>(*player->Ability(14));

    // An unknown id gives a cooldown of 0 rather than an error.
    EXPECT_EQ(player->ActivateAbility("Scanner"), 0.0f);
    EXPECT_EQ(first.activations + second.activations, 0) << "an unknown id activates nothing";
    EXPECT_EQ(player->ActivateAbility("Rocket"), 3.0f);
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(second.activations, 0) << "only the first in slot order";

    bool told = false;
    // Unlike `ActivateAbility`, this doesn't stop at the first match: both abilities with the id
    // get the callback. Calling the second one's shows that it leads back to the same function.
    player->InitAbility("Rocket", [&](bool) { told = true; });
    ASSERT_TRUE(first.callback && second.callback);
    second.callback(true);
    EXPECT_TRUE(told);

    player->LockAllAbilities(true);
    EXPECT_TRUE(first.locked && second.locked);
    // Locking doesn't hide an ability from the lookup, and of two with the same type the one in
    // the lower slot is returned.
    EXPECT_EQ(player->GetAbility<ShopAbility>(), &first);

    WorldEntity world;
    SpiderEntity spider;
    FoeEntity foe;
    BossEntity boss;
    player->SetWorld(&world);
    // The service takes the machine as an interface, while the abilities want the `SpiderEntity`
    // behind it. `Machine()` is the link between them, so the abilities must end up with `spider`
    // and not with this object.
    struct FakeMachine final : ISpiderMachine {
        explicit FakeMachine(SpiderEntity& s) : spider(s) {}
        SpiderStatus Status() const override { return SpiderStatus::Mobilized; }
        engine::Vec2 Position() const override { return {}; }
        engine::Event<>& OnDockingCompleted() override { return docked; }
        SpiderEntity* Machine() override { return &spider; }
        SpiderEntity& spider;
        engine::Event<> docked;
    } machine(spider);
    player->SetSpider(&machine);
    EXPECT_EQ(player->Spider(), &machine);
    player->SetFoe(&foe);
    player->SetBoss(&boss);
    // Both abilities must have received all four services, so handing them out doesn't stop at the
    // first ability that wants one.
    for (ShopAbility* a : {&first, &second}) {
        EXPECT_EQ(a->world, &world);
        EXPECT_EQ(a->spider, &spider);
        EXPECT_EQ(a->foe, &foe);
        EXPECT_EQ(a->boss, &boss);
    }
}

TEST_F(PlayerEntityTest, WithoutAbilitiesEveryLookupIsNone)
{
    auto player = MakeInited();
    EXPECT_EQ(player->GetAbility<ShopAbility>(), nullptr);
    EXPECT_EQ(player->ActivateAbility("Rocket"), 0.0f);
    player->LockAllAbilities(true);
    // Handing out services, locking and ticking all have to cope with a table that has no ability
    // in it.
    player->SetWorld(nullptr);
    player->Tick();
    player->FixedTick();
    // The hero's link to the input doesn't depend on abilities: it is hooked exactly once without
    // them as well.
    EXPECT_EQ(MovesPerInput(*player), 1u);
}

} // namespace
} // namespace durnhold
