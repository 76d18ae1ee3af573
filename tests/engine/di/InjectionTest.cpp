#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::di::Container;
using engine::di::Id;

struct IService {
    virtual ~IService() = default;
};
struct Clock : IService {};
struct Weather : IService {};
struct Missing {};
struct Dash {
    std::string direction;
};

std::vector<std::string> g_Order;

struct Tracked {
    explicit Tracked(std::string n) : name(std::move(n)) { g_Order.push_back("make " + name); }
    std::string name;
};

// Every parameter kind an Inject method may ask for.
struct Consumer {
    void Inject(Clock& c, Missing* m, std::vector<IService*> all, Container& self, Id<"Up", Dash&> up, Id<"Side", Dash*> side)
    {
        clock = &c;
        missing = m;
        services = std::move(all);
        container = &self;
        upDash = &up.value;
        sideDash = side;
        ++calls;
    }
    Clock* clock = nullptr;
    Missing* missing = reinterpret_cast<Missing*>(1);
    std::vector<IService*> services;
    Container* container = nullptr;
    Dash* upDash = nullptr;
    Dash* sideDash = reinterpret_cast<Dash*>(1);
    int calls = 0;
};

TEST(ContainerInjection, InjectResolvesEveryParameterKind)
{
    Container c("Scene");
    c.Bind<Clock>().As<IService>();
    c.Bind<Weather>().As<IService>();
    c.Bind<Dash>().WithId("Up").FromInstance(std::make_shared<Dash>(Dash{"up"}));
    c.Bind<Dash>().WithId("Down").FromInstance(std::make_shared<Dash>(Dash{"down"}));
    Consumer consumer;
    c.Inject(consumer);
    EXPECT_EQ(consumer.calls, 1);
    EXPECT_EQ(consumer.clock, &c.Resolve<Clock>());
    EXPECT_EQ(consumer.missing, nullptr);
    ASSERT_EQ(consumer.services.size(), 2u);
    EXPECT_EQ(consumer.container, &c);
    ASSERT_NE(consumer.upDash, nullptr);
    EXPECT_EQ(consumer.upDash->direction, "up");
    EXPECT_EQ(consumer.sideDash, nullptr); // no binding with that id
    // One type under two ids stays two objects, and neither answers a request without an id.
    EXPECT_EQ(c.Resolve<Dash>("Down").direction, "down");
    EXPECT_EQ(c.TryResolve<Dash>(), nullptr);

    // A required parameter that nothing answers fails the whole call: nothing is half-filled.
    Container bare("Bare");
    Consumer untouched;
    EXPECT_THROW(bare.Inject(untouched), engine::di::ResolveError);
    EXPECT_EQ(untouched.calls, 0);
}

struct Built {
    explicit Built(Tracked& first) : first(first) { g_Order.push_back("construct"); }
    void Inject(Tracked& later) { g_Order.push_back("inject " + later.name); }
    Tracked& first;
};
struct Plain {
    void Inject(Container& c) { container = &c; }
    Container* container = nullptr;
};

TEST(ContainerInjection, CreatedObjectsAreInjectedAfterConstructionInParameterOrder)
{
    g_Order.clear();
    Container project("Project");
    project.Bind<Tracked>().FromMethod([](Container&) { return std::make_shared<Tracked>("a"); });
    project.Bind<Built>().FromNew<Tracked&>();
    project.Bind<Plain>().CopyIntoDirectSubContainers();
    project.Resolve<Built>();
    EXPECT_EQ(g_Order, (std::vector<std::string>{"make a", "construct", "inject a"}));
    // A copied binding's object is injected by the container that made it.
    Container scene("Scene", &project);
    EXPECT_EQ(scene.Resolve<Plain>().container, &scene);
    EXPECT_EQ(project.Resolve<Plain>().container, &project);

    struct Ordered {
        void Inject(Id<"1", Tracked&>, Id<"2", Tracked&>, Id<"3", Tracked&>) {}
    };
    g_Order.clear();
    Container c("C");
    for (const char* id : {"3", "1", "2"})
        c.Bind<Tracked>().WithId(id).FromMethod([id](Container&) { return std::make_shared<Tracked>(id); });
    Ordered ordered;
    c.Inject(ordered);
    EXPECT_EQ(g_Order, (std::vector<std::string>{"make 1", "make 2", "make 3"}));
}

// An Inject overloaded with a template: the class names the overload the container calls.
struct Overloaded {
    using InjectParameters = engine::di::Parameters<Clock&>;
    void Inject(Clock& c) { clock = &c; }
    template <class T>
    void Inject(T& other) { ++others; }
    Clock* clock = nullptr;
    int others = 0;
};

TEST(ContainerInjection, NamedParametersPickTheOverload)
{
    Container c("C");
    c.Bind<Clock>();
    c.Bind<Overloaded>();
    Overloaded& o = c.Resolve<Overloaded>();
    EXPECT_EQ(o.clock, &c.Resolve<Clock>());
    EXPECT_EQ(o.others, 0);
}

class Button : public engine::Component {};
class Label : public engine::Component {};

TEST(ContainerInjection, ComponentsInTheSceneHierarchyBindIncludingInactiveOnes)
{
    engine::Scene scene("Game", 3);
    Container c("Game");
    c.Bind<Button>().FromComponentInHierarchy(scene);
    c.Bind<Label>().FromComponentInHierarchy(scene);

    // Looked up when first asked, so nothing found yet is no answer rather than a stale one.
    EXPECT_EQ(c.TryResolve<Button>(), nullptr);
    EXPECT_THROW(c.Resolve<Button>(), engine::di::ResolveError);

    auto& hidden = scene.CreateObject("Hud");
    hidden.SetActive(false);
    auto& panel = scene.CreateObject("Panel", &hidden);
    Button& button = panel.AddComponent<Button>();
    auto& doomed = scene.CreateObject("Doomed");
    doomed.AddComponent<Label>();
    scene.Destroy(doomed);
    auto& text = scene.CreateObject("Text", &panel);
    Label& label = text.AddComponent<Label>();
    label.SetEnabled(false);

    EXPECT_EQ(&c.Resolve<Button>(), &button);  // under an inactive object
    EXPECT_EQ(&c.Resolve<Label>(), &label);    // disabled, and the one on its way out is skipped
    EXPECT_EQ(&c.Resolve<Button>(), &button);  // one instance
}

} // namespace
