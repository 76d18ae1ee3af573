/*
 * Makes copies of templates through the factory and checks that components have their
 * collaborators before their creation handler runs. The fixture gives the Game scene a container
 * holding a wallet, a spider and the factory. A factory resolved from that container fills
 * whatever it makes through Inject, while one constructed by hand has no container and leaves the
 * pointers null. LootView writes what it saw at creation to a shared list, which the tests
 * compare. The last test loads and copies the templates of the repository itself.
 */
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateAssetTypes.h"
#include "game/GameAssetTypes.h"
#include "tests/support/TempDir.h"

namespace {

using durnhold::InjectedCreatingPrefabsFactory;
using engine::templates::Template;

struct Wallet {
    int dust = 40;
};
struct Spider {};

// Holds one line for each LootView created, in creation order: the root's comes before its
// child's. The fixture clears it, as it outlives a single test.
std::vector<std::string> g_Seen;

class LootView : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LootView)
    int Value = 1;
    Wallet* wallet = nullptr;
    Spider* spider = nullptr;

    template <class V>
    void Describe(V& v) { v("Value", Value); }
    // Keeps addresses only; the objects belong to the container that handed them in.
    void Inject(Wallet& w, Spider& s)
    {
        wallet = &w;
        spider = &s;
    }

protected:
    // Records the state at the moment of creation, so an injection that came later would leave
    // "none" in the line even if the pointers were set by the time a test looks at them.
    void OnCreated() override
    {
        g_Seen.push_back(Owner().Name() + ": value " + std::to_string(Value) + ", dust " +
                         (wallet ? std::to_string(wallet->dust) : "none") + ", spider " + (spider ? "yes" : "none"));
    }
};

// An ability-like plain object that the factory fills on request.
struct Ability {
    // Takes only the wallet: an Inject may ask for as few collaborators as it needs.
    void Inject(Wallet& w) { wallet = &w; }
    Wallet* wallet = nullptr;
};

class InjectedCreatingPrefabsFactoryTest : public ::testing::Test {
protected:
    InjectedCreatingPrefabsFactoryTest() : assets(dir.Path())
    {
        // Asset types and the component are registered before the template is loaded further down,
        // so that the type names in its JSON are known by then.
        engine::templates::RegisterTemplateAssetTypes(assets);
        components.Register<LootView>();
        engine::templates::ComponentRegistry::SetMain(&components);
        // The values 5 and 2 both differ from the field's default of 1, so a value that was not
        // read from the file would show up in the log lines.
        dir.Write("Templates/Loot.json", R"({"$type": "Template", "Components": [{"$type": "LootView", "Value": 5}],
            "Children": [{"Name": "Shine", "Components": [{"$type": "LootView", "Value": 2}]}]})");
        loot = assets.Load<Template>("Templates/Loot");
        sceneContainer.Bind<Wallet>();
        sceneContainer.Bind<Spider>();
        sceneContainer.Bind<InjectedCreatingPrefabsFactory>();
        // Ties the container to the Game scene, which is where the factory resolved from it puts
        // its copies.
        game.SetContext(&sceneContainer);
        g_Seen.clear();
    }
    // The main pointer refers to a member of this fixture, so it must not outlast it.
    ~InjectedCreatingPrefabsFactoryTest() override { engine::templates::ComponentRegistry::SetMain(nullptr); }

    testsupport::TempDir dir;
    engine::assets::AssetRegistry assets;
    engine::templates::ComponentRegistry components;
    const Template* loot = nullptr;
    // Has to stay above the two scenes, which are references into it.
    engine::Application app{engine::AppOptions{}};
    // Keeping another scene active is what lets a test tell "the factory's scene" from "the active
    // scene".
    engine::Scene& loading = app.Scenes().CreateScene("Loading", 2); // the active one
    engine::Scene& game = app.Scenes().CreateScene("Game", 3);
    engine::di::Container sceneContainer{"Game"};
    engine::ScopedCapture log;
};

TEST_F(InjectedCreatingPrefabsFactoryTest, ACopysComponentsSeeTheirCollaboratorsInTheirCreationHandler)
{
    ASSERT_NE(loot, nullptr);
    InjectedCreatingPrefabsFactory& factory = sceneContainer.Resolve<InjectedCreatingPrefabsFactory>();
    EXPECT_EQ(factory.Container(), &sceneContainer); // handed in through its Inject when the container made it

    LootView* view = factory.Instantiate<LootView>(*loot, {3.0f, 4.0f}, 90.0f);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Value, 5);
    EXPECT_EQ(g_Seen, (std::vector<std::string>{"Loot: value 5, dust 40, spider yes", "Shine: value 2, dust 40, spider yes"}));
    // It belongs to the factory's scene, not to the one that happens to be active.
    EXPECT_EQ(&view->OwnerScene(), &game);
    EXPECT_FLOAT_EQ(view->Owner().Position().y, 4.0f);
    EXPECT_FLOAT_EQ(view->Owner().Rotation(), 90.0f);

    auto& pile = game.CreateObject("Pile");
    // Without a type argument the result is the copy's root object, and with a parent given the
    // copy is hung below it.
    engine::SceneObject* under = factory.Instantiate(*loot, &pile);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->Parent(), &pile);

    Ability ability;
    factory.Inject(ability);
    // Compares addresses: the container gives the same wallet to the ability as to anyone who
    // resolves it.
    EXPECT_EQ(ability.wallet, &sceneContainer.Resolve<Wallet>());
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(InjectedCreatingPrefabsFactoryTest, OneMadeByHandMakesPlainCopies)
{
    InjectedCreatingPrefabsFactory byHand;
    LootView* view = byHand.Instantiate<LootView>(*loot, &game.CreateObject("Pile"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->wallet, nullptr);
    // The front entry is the root's. The value is still 5, so the template's fields are applied
    // without a container and only the injection is left out.
    EXPECT_EQ(g_Seen.front(), "Loot: value 5, dust none, spider none");
    Ability ability;
    byHand.Inject(ability);
    EXPECT_EQ(ability.wallet, nullptr);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

    // Asking for a component the template does not have still makes the copy, and says so.
    struct Absent : engine::Component {};
    EXPECT_EQ(byHand.Instantiate<Absent>(*loot), nullptr);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
    EXPECT_TRUE(log->Contains(loot->File() + ": the template has no component of type"));
}

// Works on the content folder of the source tree, so a template added there is covered without a
// change here.
TEST(GameContentTemplates, EveryTemplateInTheRepositoryLoadsAndIsMadeWithoutAnError)
{
    engine::ScopedCapture log;
    engine::assets::AssetRegistry assets(std::string(DURNHOLD_SOURCE_DIR) + "/content");
    durnhold::RegisterGameAssetTypes(assets);
    engine::Application app{engine::AppOptions{}};
    engine::Scene& game = app.Scenes().CreateScene("Game", 3);
    engine::di::Container container("Game");
    game.SetContext(&container);
    container.Bind<InjectedCreatingPrefabsFactory>();
    auto& factory = container.Resolve<InjectedCreatingPrefabsFactory>();

    const auto paths = assets.ListAssets("Templates");
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Template* original = assets.Load<Template>(path);
        // Ends the test at once, since the next line dereferences the template; a copy that fails
        // is only noted, and the loop goes on to the next path.
        ASSERT_NE(original, nullptr) << path;
        EXPECT_NE(factory.Instantiate(*original, {0.0f, 0.0f}, 0.0f), nullptr) << path;
    }
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

    const Template* spawn = assets.Load<Template>("Templates/SpawnPoint");
    ASSERT_NE(spawn, nullptr);
    engine::SceneObject* point = factory.Instantiate(*spawn, {10.0f, 2.0f}, 0.0f);
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->FindChild("Left"), nullptr);
    // The point stands at x = 10 without rotation and its children sit 1.5 to either side, which
    // gives 8.5 and 11.5. This shows that the children's positions follow the place the copy was
    // made at.
    EXPECT_FLOAT_EQ(point->FindChild("Left")->Position().x, 8.5f);
    EXPECT_FLOAT_EQ(point->FindChild("Right")->Position().x, 11.5f);
}

} // namespace
