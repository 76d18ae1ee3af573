#include "game/core/singletons/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"

namespace singletontest {

class Jukebox : public durnhold::SingletonBehaviour<Jukebox> {
public:
    int setUps = 0;

protected:
    void OnSingletonCreated() override { ++setUps; }
};

class Overlay : public durnhold::SingletonBehaviour<Overlay> {
protected:
    bool DestroyOnLoad() const override { return true; }
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    engine::Application app{engine::AppOptions{}};
    engine::SceneManager& scenes = app.Scenes();
    engine::Scene& menu = scenes.CreateScene("Menu", 1);
};

TEST_F(SingletonBehaviourTest, ADuplicateDestroysItsWholeObjectWhenCreated)
{
    auto& first = menu.CreateObject("Audio");
    Jukebox& kept = first.AddComponent<Jukebox>();
    auto& second = menu.CreateObject("Audio again");
    auto& secondChild = menu.CreateObject("Speaker", &second);
    Jukebox& duplicate = second.AddComponent<Jukebox>();
    engine::Ref<engine::SceneObject> secondRef(&second), childRef(&secondChild);

    EXPECT_TRUE(second.IsDestroyed()); // at once, not at the next frame
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_EQ(&Jukebox::Instance(), &kept);
    EXPECT_EQ(kept.setUps, 1);
    EXPECT_EQ(duplicate.setUps, 0);
    // The kept instance went to the scene that survives loads.
    EXPECT_EQ(&first.OwnerScene(), &scenes.Persistent());
    menu.EndOfFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(childRef);

    // Surviving a scene switch; once it is destroyed the next one takes the role.
    scenes.Unload(menu);
    EXPECT_EQ(&Jukebox::Instance(), &kept);
    scenes.Persistent().Destroy(first);
    scenes.Persistent().EndOfFrame();
    engine::Scene& game = scenes.CreateScene("Game", 3);
    Jukebox& next = game.CreateObject("Audio").AddComponent<Jukebox>();
    EXPECT_EQ(&Jukebox::Instance(), &next);
    EXPECT_EQ(next.setUps, 1);
}

TEST_F(SingletonBehaviourTest, InstanceCreatesAnObjectNamedAfterTheFullTypeWhenNoneExists)
{
    Jukebox& made = Jukebox::Instance();
    EXPECT_EQ(made.Owner().Name(), "singletontest::Jukebox (Singleton)");
    EXPECT_EQ(&made.OwnerScene(), &scenes.Persistent());
    EXPECT_EQ(made.setUps, 1);
    EXPECT_EQ(&Jukebox::Instance(), &made);
    EXPECT_EQ(made.setUps, 1);
}

TEST_F(SingletonBehaviourTest, OneThatDiesWithItsSceneIsMadeAgainOnNextUse)
{
    Overlay& first = Overlay::Instance();
    EXPECT_EQ(&first.OwnerScene(), &menu);
    engine::Ref<Overlay> firstRef(&first);
    engine::Scene& game = scenes.CreateScene("Game", 3);
    scenes.SetActive(game);
    scenes.Unload(menu);
    EXPECT_FALSE(firstRef);

    Overlay& second = Overlay::Instance();
    EXPECT_EQ(&second.OwnerScene(), &game);
    // One placed in a scene by hand is found and keeps the role.
    scenes.Unload(game);
    engine::Scene& again = scenes.CreateScene("Menu", 1);
    Overlay& placed = again.CreateObject("Overlay").AddComponent<Overlay>();
    EXPECT_EQ(&Overlay::Instance(), &placed);
}

// An instance made with no application lives for good; the reset between tests takes it away, so the next
// application's own instance keeps the role rather than destroying itself as a duplicate.
TEST(SingletonOrphans, TheResetBetweenTestsTakesAwayAnInstanceMadeWithNoApplication)
{
    ASSERT_EQ(engine::Application::Current(), nullptr);
    engine::Ref<Jukebox> orphan(&Jukebox::Instance());
    ASSERT_TRUE(orphan);
    durnhold::SingletonBehaviourBase::DestroyOrphansForTests();
    EXPECT_FALSE(orphan);

    engine::Application app{engine::AppOptions{}};
    engine::Scene& menu = app.Scenes().CreateScene("Menu", 1);
    Jukebox& own = menu.CreateObject("Audio").AddComponent<Jukebox>();
    EXPECT_FALSE(own.IsDestroyed());
    EXPECT_EQ(&Jukebox::Instance(), &own);
    EXPECT_EQ(own.setUps, 1);
}

} // namespace singletontest
