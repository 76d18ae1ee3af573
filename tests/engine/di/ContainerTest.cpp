/*
 * Builds small containers from the services below and checks what they resolve, in which order
 * their steps run and what is logged on failure. The services append to g_Order, which outlives
 * each test, so tests that compare it clear it first. Dispose runs when a container goes out of
 * scope, which is why some containers sit in an inner block. A direct Resolve that fails throws
 * ResolveError to its caller, while a failure during Initialize or a later step is logged and the
 * other services go on.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};

struct Settings {
    int value = 7;
};

std::vector<std::string> g_Order;

struct Clock : IService, engine::di::ITickable {
    explicit Clock(Settings& s) : settings(s) {}
    std::string Name() const override { return "clock"; }
    void FrameTick() override { g_Order.push_back("clock tick"); }
    // Held by reference so that a test can compare addresses and see which Settings was injected.
    Settings& settings;
};

// Writes the number of services it was given into its entries, so "init 2" shows how many IService
// bindings were collected for it.
struct Registrar : engine::di::IInitializable, engine::di::IDisposable {
    explicit Registrar(std::vector<IService*> s) : services(std::move(s)) {}
    void Initialize() override { g_Order.push_back("init " + std::to_string(services.size())); }
    void Dispose() override { g_Order.push_back("dispose " + std::to_string(services.size())); }
    std::vector<IService*> services;
};

struct Weather : IService {
    std::string Name() const override { return "weather"; }
};

TEST(Container, ResolvesByTypeAndInterfaceWithOneInstance)
{
    engine::di::Container project("Project");
    auto settings = std::make_shared<Settings>();
    project.Bind<Settings>().FromInstance(settings);
    // The types given to FromNew are the constructor's parameters, which the container resolves
    // before it makes the Clock.
    project.Bind<Clock>().As<IService>().FromNew<Settings&>();
    Clock& clock = project.Resolve<Clock>();
    // Asking by interface must lead to the same object as asking by class. The cast gives both
    // sides the same pointer type.
    EXPECT_EQ(&project.Resolve<IService>(), static_cast<IService*>(&clock));
    EXPECT_EQ(&clock.settings, settings.get());
    // For an unbound type TryResolve answers null where Resolve throws.
    EXPECT_EQ(project.TryResolve<Weather>(), nullptr);
    EXPECT_THROW(project.Resolve<Weather>(), engine::di::ResolveError);
}

TEST(Container, ChildSeesParentFirstAndGetsItsOwnCopies)
{
    g_Order.clear();
    engine::di::Container project("Project");
    project.Bind<Settings>().FromNew<>().CopyIntoDirectSubContainers();
    project.Bind<Clock>().As<IService>().FromNew<Settings&>();
    project.Bind<Registrar>().FromNew<std::vector<IService*>>().MoveIntoDirectSubContainers();
    project.Initialize();
    EXPECT_EQ(project.TryResolve<Registrar>(), nullptr); // moved: only the scenes have one

    {
        // Declared inside the block so that the scene is disposed before the parent it points to.
        engine::di::Container scene("Scene", &project);
        scene.Bind<Weather>().As<IService>();
        scene.Initialize();
        auto all = scene.ResolveAll<IService>();
        // One service comes from the parent and one from the scene itself, the parent's first.
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0]->Name(), "clock");
        EXPECT_EQ(all[1]->Name(), "weather");
        // A binding copied from a factory gives each container its own instance.
        EXPECT_NE(&scene.Resolve<Settings>(), &project.Resolve<Settings>());
        // Ticking the parent alone is enough for the Clock, which lives there; the single "clock
        // tick" below shows that it was ticked once.
        project.Tick();
    }
    // The Registrar counted two services although Weather was bound after the scene was
    // constructed: it is made late enough to see bindings added before Initialize.
    EXPECT_EQ(g_Order, (std::vector<std::string>{"init 2", "clock tick", "dispose 2"}));
}

TEST(Container, ReportsACircularDependency)
{
    // A's constructor names B before B is defined, so B has to be declared first.
    struct B;
    struct A {
        explicit A(B&) {}
    };
    struct B {
        explicit B(A&) {}
    };
    engine::di::Container c("C");
    c.Bind<A>().FromNew<B&>();
    c.Bind<B>().FromNew<A&>();
    // Making A needs B, which needs A again. The container has to notice this and throw instead of
    // recursing until the stack runs out.
    EXPECT_THROW(c.Resolve<A>(), engine::di::ResolveError);
}

// A service in every list; the step named by g_BreaksIn throws in Faulty after noting itself.
std::string g_BreaksIn;

struct Part : engine::di::IInitializable, engine::di::ITickable, engine::di::IFixedTickable, engine::di::ILateTickable,
              engine::di::IDisposable {
    explicit Part(std::string t) : tag(std::move(t)) {}
    void Initialize() override { Note("Initialize"); }
    void FrameTick() override { Note("FrameTick"); }
    void FixedTick() override { Note("FixedTick"); }
    void LateTick() override { Note("LateTick"); }
    void Dispose() override { Note("Dispose"); }
    // The entry is written before the throw, so a broken step still counts as having been called.
    void Note(const std::string& step)
    {
        g_Order.push_back(tag + " " + step);
        if (tag == "faulty" && step == g_BreaksIn)
            throw std::runtime_error(step + " broke");
    }
    std::string tag;
};
// Three separate classes, because services are bound by type and the log names the failing type.
// Bound in this order, the faulty one has a neighbour on each side.
struct Before : Part {
    Before() : Part("before") {}
};
struct Faulty : Part {
    Faulty() : Part("faulty") {}
};
struct After : Part {
    After() : Part("after") {}
};

// A throwing tick left the later services of the list unticked, and the throw went on up the frame.
TEST(Container, AServiceFailingInAnyListIsLoggedByNameAndTheOthersStillRun)
{
    // These strings serve both as the names passed to Note and as the step names in the log lines.
    const std::vector<std::string> steps{"Initialize", "FrameTick", "FixedTick", "LateTick", "Dispose"};
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        g_Order.clear();
        g_BreaksIn = step;
        engine::ScopedCapture log;
        {
            // Goes out of scope while log is still capturing, so a failing Dispose is counted with
            // the rest.
            engine::di::Container scene("Scene");
            scene.Bind<Before>();
            scene.Bind<Faulty>();
            scene.Bind<After>();
            scene.Initialize();
            scene.Tick();
            scene.FixedTick();
            scene.LateTick();
            // A second frame shows that a service which threw is not dropped from the list. That
            // is why FrameTick alone expects two entries and two errors.
            scene.Tick();
        }
        EXPECT_EQ(log->Count(step + " of (anonymous namespace)::Faulty in container \"Scene\" failed: std::runtime_error: " + step + " broke"),
                  step == "FrameTick" ? 2u : 1u);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), step == "FrameTick" ? 2u : 1u);
        for (const char* tag : {"before", "faulty", "after"})
            for (const std::string& each : steps)
                EXPECT_EQ(std::count(g_Order.begin(), g_Order.end(), std::string(tag) + " " + each), each == "FrameTick" ? 2 : 1)
                    << tag << " " << each;
    }
    // The global outlives the test, and a leftover name would make a later Faulty throw.
    g_BreaksIn.clear();
}

struct Missing {};
struct NeedsMissing : engine::di::IInitializable {
    explicit NeedsMissing(Missing&) {}
    void Initialize() override { g_Order.push_back("needs missing initialised"); }
};
// Its own dependency is bound but cannot be made, so the failure reaches it at second hand.
struct BuiltOnNeedsMissing : engine::di::IInitializable {
    explicit BuiltOnNeedsMissing(NeedsMissing&) {}
    void Initialize() override { g_Order.push_back("built on it initialised"); }
};

// One binding that could not be made threw out of Initialize, so nothing after it was made or initialised
// and a run waiting on those services never came up.
TEST(Container, AMissingBindingIsLoggedAndTheRestOfTheContainerStillInitialises)
{
    g_Order.clear();
    g_BreaksIn.clear();
    engine::ScopedCapture log;
    engine::di::Container game("Game");
    game.Bind<Before>();
    // Bound between Before and After, so After shows whether the container went on past the two
    // failures.
    game.Bind<NeedsMissing>().FromNew<Missing&>();
    game.Bind<BuiltOnNeedsMissing>().FromNew<NeedsMissing&>();
    game.Bind<After>();
    game.Initialize();
    game.Tick();

    const std::string missing = "engine::di::ResolveError: nothing bound for (anonymous namespace)::Missing in container Game";
    EXPECT_EQ(log->Count("Creating (anonymous namespace)::NeedsMissing in container \"Game\" failed: " + missing), 1u);
    // Names the service that could not be made but gives the root cause, the unbound Missing.
    // Trying NeedsMissing again on its behalf adds no further error, so the total stays at two.
    EXPECT_EQ(log->Count("Creating (anonymous namespace)::BuiltOnNeedsMissing in container \"Game\" failed: " + missing), 1u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 2u);
    EXPECT_EQ(g_Order, (std::vector<std::string>{"before Initialize", "after Initialize", "before FrameTick", "after FrameTick"}));
    EXPECT_EQ(game.TryResolve<After>()->tag, "after");
}

struct Fresh : IService {
    Fresh() { ++live; }
    ~Fresh() override { --live; }
    std::string Name() const override { return "fresh"; }
    // Copies alive at the moment; the test reads it to see when each one is freed.
    static inline int live = 0;
};
struct OwnsFresh {
    explicit OwnsFresh(std::shared_ptr<IService> f) : fresh(std::move(f)) {}
    std::shared_ptr<IService> fresh;
};

// Every fresh copy was kept by the container until it went: a copy asked for each frame grew without end.
TEST(Container, AFreshCopyIsReleasedWithItsLastUserWhileTheContainerLivesOn)
{
    engine::di::Container game("Game");
    game.Bind<Fresh>().As<IService>().AsTransient();
    game.Bind<OwnsFresh>().FromNew<std::shared_ptr<IService>>();
    {
        std::shared_ptr<IService> one = game.ResolveShared<IService>();
        std::shared_ptr<Fresh> two = game.ResolveShared<Fresh>();
        // Asking by interface and by class each makes a new copy, unlike the single Clock above.
        EXPECT_NE(one.get(), static_cast<IService*>(two.get()));
        EXPECT_EQ(Fresh::live, 2);
    }
    EXPECT_EQ(Fresh::live, 0);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(game.ResolveShared<IService>()->Name(), "fresh");
    EXPECT_EQ(Fresh::live, 0);

    // OwnsFresh is not transient: the container keeps this one instance, which in turn keeps its
    // copy of Fresh alive.
    OwnsFresh& owner = game.Resolve<OwnsFresh>();
    EXPECT_EQ(Fresh::live, 1);
    EXPECT_EQ(owner.fresh.use_count(), 1) << "its user alone holds it";
    // Nothing would own a copy handed out by reference.
    try {
        game.Resolve<Fresh>();
        ADD_FAILURE() << "a fresh copy was handed out by reference";
    } catch (const engine::di::ResolveError& e) {
        EXPECT_STREQ(e.what(), "(anonymous namespace)::Fresh is made fresh for every resolve and the container keeps none: ask for "
                               "std::shared_ptr<(anonymous namespace)::Fresh> in container Game");
    }
    // The refused request left no copy behind; the one alive is the owner's.
    EXPECT_EQ(Fresh::live, 1);
    // Destroys the OwnsFresh instance, so owner must not be used after this call.
    game.ReleaseInstances();
    EXPECT_EQ(Fresh::live, 0) << "gone with the single that used it";
}

} // namespace
