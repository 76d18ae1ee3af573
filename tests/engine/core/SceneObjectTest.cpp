/*
 * Drives a scene through its frames by hand and compares what the components noted with the
 * expected sequence. Probe appends its hooks to a shared list, so the tests see the order of calls
 * as well as their number. Destroy leaves an object reachable until EndOfFrame removes it, so
 * tests that check removal call the two in that order. The rest covers parenting, sibling order,
 * moves between scenes and a hook that throws.
 */
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {

// Filled in call order by every Probe, whichever object or scene it sits in, so one comparison
// covers the order across objects.
std::vector<std::string> g_Calls;

// Notes hooks as "name:hook". The fixed and late updates are not overridden and leave no entry.
class Probe : public engine::Component {
public:
    explicit Probe(std::string name) : m_Name(std::move(name)) {}

protected:
    void OnCreated() override { g_Calls.push_back(m_Name + ":created"); }
    void OnEnabled() override { g_Calls.push_back(m_Name + ":enabled"); }
    void OnStarted() override { g_Calls.push_back(m_Name + ":started"); }
    void OnUpdate() override { g_Calls.push_back(m_Name + ":update"); }
    void OnDisabled() override { g_Calls.push_back(m_Name + ":disabled"); }
    void OnDestroyed() override { g_Calls.push_back(m_Name + ":destroyed"); }

private:
    std::string m_Name;
};

class SceneObjectTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and so a new scene, but the global list would carry entries
    // over from the test before.
    void SetUp() override { g_Calls.clear(); }
    engine::Scene scene{"Test", 0};
};

TEST_F(SceneObjectTest, LifecycleRunsInEngineOrder)
{
    auto& object = scene.CreateObject("a");
    object.AddComponent<Probe>("p");
    scene.Update();
    scene.Update();
    object.SetActive(false);
    scene.Update(); // inactive: no update
    object.SetActive(true);
    scene.Destroy(object);
    scene.Update(); // destroyed this frame: no more updates
    scene.EndOfFrame();
    // Activating again gives a second enabled but no second created, and an object destroyed while
    // active is disabled before it is destroyed.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"p:created", "p:enabled", "p:started", "p:update", "p:update", "p:disabled",
                                                 "p:enabled", "p:disabled", "p:destroyed"}));
}

TEST_F(SceneObjectTest, RefReadsNoneOnlyAfterTheEndOfTheFrame)
{
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    engine::Ref<engine::SceneObject> parentRef(&parent), childRef(&child);
    scene.Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parentRef->IsDestroyed());
    scene.EndOfFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef); // children go with their parent
    // The count proves that the child left the scene too, not just that its Ref was cleared.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// A frame that makes one object and destroys another keeps the live count, and still shows in the counts of
// objects made and destroyed.
TEST_F(SceneObjectTest, ObjectsMadeAndDestroyedAreCountedEvenWhenTheLiveCountStays)
{
    auto& old = scene.CreateObject("old");
    scene.EndOfFrame();
    // The counters belong to the class, not to the scene, so the test compares against a snapshot
    // instead of fixed numbers. It is taken after a frame has ended, leaving one creation and one
    // destruction to measure.
    const std::uint32_t live = engine::Object::LiveCount();
    const std::uint64_t created = engine::Object::CreatedCount(), destroyed = engine::Object::DestroyedCount();
    scene.CreateObject("new");
    scene.Destroy(old);
    scene.EndOfFrame();
    EXPECT_EQ(engine::Object::LiveCount(), live);
    EXPECT_EQ(engine::Object::CreatedCount(), created + 1);
    EXPECT_EQ(engine::Object::DestroyedCount(), destroyed + 1);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPosition)
{
    auto& a = scene.CreateObject("a");
    a.SetPosition({10.0f, 5.0f});
    auto& b = scene.CreateObject("b");
    b.SetPosition({12.0f, 5.0f});
    b.SetParent(&a);
    // The local position is the world offset from the new parent: 12 - 10 = 2. With the parent
    // then moved to 0, the child's world x becomes 0 + 2 = 2.
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 2.0f);
    a.SetPosition({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(b.Position().x, 2.0f);
    EXPECT_EQ(scene.Find("a/b"), &b);
    EXPECT_EQ(b.SiblingIndex(), 0);
}

TEST_F(SceneObjectTest, ComponentsOfInactiveChildrenAreFoundOnlyWhenAsked)
{
    auto& root = scene.CreateObject("root");
    auto& child = scene.CreateObject("child", &root);
    // Must come before AddComponent: on an active child the hooks would run and the list would not
    // be empty below.
    child.SetActive(false);
    child.AddComponent<Probe>("hidden");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Probe>(true), nullptr);
    // A component of an inactive object is neither created nor enabled until the object is activated.
    EXPECT_TRUE(g_Calls.empty());
    child.SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"hidden:created", "hidden:enabled"}));
}

} // namespace

namespace {

TEST_F(SceneObjectTest, SurvivorsKeepTheirUpdateOrderWhenOthersAreDestroyedOrMovedAway)
{
    engine::Scene other("Other", 1);
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 8; ++i) {
        auto& o = scene.CreateObject("o" + std::to_string(i));
        o.AddComponent<Probe>(std::to_string(i));
        objects.push_back(&o);
    }
    // Uses up the first update, so that no started entries mix with the updates compared later.
    scene.Update(); // everyone starts
    scene.Destroy(*objects[1]);
    scene.Destroy(*objects[6]);
    scene.MoveRootTo(*objects[3], other);
    scene.EndOfFrame();
    // Eight objects less two destroyed and one moved leaves five.
    EXPECT_EQ(scene.ObjectCount(), 5u);
    EXPECT_EQ(other.ObjectCount(), 1u);
    g_Calls.clear();
    scene.Update();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"0:update", "2:update", "4:update", "5:update", "7:update"}));
    // Removes the first in the order as well, after gaps were already closed in the middle; the
    // remaining four must still not change places.
    scene.Destroy(*objects[0]);
    scene.EndOfFrame();
    g_Calls.clear();
    scene.Update();
    other.Update();
    // Object 3 comes last because its new scene is updated second. It has no second started entry:
    // moving does not start a component again.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"2:update", "4:update", "5:update", "7:update", "3:update"}));
}

} // namespace

namespace {

class Faulty : public engine::Component {
protected:
    void OnUpdate() override { throw std::runtime_error("broken gear"); }
};

TEST_F(SceneObjectTest, AFailingComponentIsReportedAndTheOthersGoOn)
{
    engine::ScopedCapture log;
    // Created before the good object, so the good one's update has to come after the throw in the
    // same frame.
    scene.CreateObject("bad").AddComponent<Faulty>();
    scene.CreateObject("good").AddComponent<Probe>("p");
    scene.Update();
    scene.Update();
    // Two updates give two reports: a component that failed is still called in the next frame.
    EXPECT_EQ(log->Count("OnUpdate of (anonymous namespace)::Faulty on \"bad\" failed: std::runtime_error: broken gear"), 2u);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "p:update"), 2);
}

} // namespace

TEST_F(SceneObjectTest, ASiblingIndexPlacesAChildAndOutOfRangeIndexesClampToTheEnds)
{
    engine::SceneObject& parent = scene.CreateObject("parent");
    struct Case {
        // The wanted place of "c", which starts last in "abc". Index 1 puts it between the others,
        // giving "acb"; 9 is cut to the last place and -3 to the first.
        int index;
        const char* order; // the children's names after moving "c"
    } cases[] = {{0, "cab"}, {1, "acb"}, {2, "abc"}, {9, "abc"}, {-3, "cab"}};
    for (const Case& c : cases) {
        // Loops over a copy because SetParent(nullptr) takes the child out of the list that
        // Children() returns. The children of the previous case stay in the scene without a
        // parent, so each case starts with an empty parent.
        for (engine::SceneObject* child : std::vector<engine::SceneObject*>(parent.Children()))
            child->SetParent(nullptr);
        scene.CreateObject("a", &parent);
        scene.CreateObject("b", &parent);
        engine::SceneObject& moved = scene.CreateObject("c", &parent);
        moved.SetSiblingIndex(c.index);
        std::string order;
        for (const engine::SceneObject* child : parent.Children())
            order += child->Name();
        EXPECT_EQ(order, c.order) << c.index;
        // The reported index has to agree with the place found by walking the children.
        EXPECT_EQ(moved.SiblingIndex(), static_cast<int>(std::string(c.order).find('c')));
    }
}
