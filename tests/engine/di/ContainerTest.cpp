#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    Settings& settings;
};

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
    project.Bind<Clock>().As<IService>().FromNew<Settings&>();
    Clock& clock = project.Resolve<Clock>();
    EXPECT_EQ(&project.Resolve<IService>(), static_cast<IService*>(&clock));
    EXPECT_EQ(&clock.settings, settings.get());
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
        engine::di::Container scene("Scene", &project);
        scene.Bind<Weather>().As<IService>();
        scene.Initialize();
        auto all = scene.ResolveAll<IService>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0]->Name(), "clock");
        EXPECT_EQ(all[1]->Name(), "weather");
        // A binding copied from a factory gives each container its own instance.
        EXPECT_NE(&scene.Resolve<Settings>(), &project.Resolve<Settings>());
        project.Tick();
    }
    EXPECT_EQ(g_Order, (std::vector<std::string>{"init 2", "clock tick", "dispose 2"}));
}

TEST(Container, ReportsACircularDependency)
{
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
    EXPECT_THROW(c.Resolve<A>(), engine::di::ResolveError);
}

} // namespace
