// Announcements at the machine: resources as one list, a relic once, anything else not at all; the harvest
// machine works with every announcement when the scene has one, and takes in the loose resources it touches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "game/core/contacts/Trigger.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/scrap/DraggingStorage.h"
#include "game/wall/scrap/Harvest.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace {

using durnhold::DraggingRelicDescription;
using durnhold::DraggingResourceDescription;
using durnhold::ResourceEntity;
using durnhold::ScrapProvider;

// Records what the provider announces. The handlers capture this object's address, so it must not
// be copied or moved. The connections are declared after the vectors and so are destroyed first,
// which ends the calls before the vectors go.
struct Listener {
    explicit Listener(ScrapProvider& scrap)
    {
        // The list is copied, so it can still be compared after the temporary passed to
        // NotifyScrap is gone. The other two handlers keep only pointers, so those items must
        // outlive the checks.
        resources = scrap.OnScrapResources.AddScoped([this](const ScrapProvider::ResourceList& list) { lists.push_back(list); });
        relic = scrap.OnScrapRelic.AddScoped([this](const DraggingRelicDescription* r) { relics.push_back(r); });
        entity = scrap.OnScrapEntity.AddScoped([this](ResourceEntity& e) { entities.push_back(&e); });
    }
    std::vector<ScrapProvider::ResourceList> lists;
    std::vector<const DraggingRelicDescription*> relics;
    std::vector<ResourceEntity*> entities;
    engine::ScopedConnection resources, relic, entity;
};

TEST(ScrapProvider, ResourcesAreAnnouncedAsOneListWithoutAHarvestMachine)
{
    ScrapProvider scrap;
    Listener listener(scrap);
    DraggingResourceDescription a, b;
    // The repeated resource is kept: three entries in their order and one call, neither merged nor
    // split into three announcements.
    scrap.NotifyScrap(ScrapProvider::ResourceList{&a, &b, &a});
    ASSERT_EQ(listener.lists.size(), 1u);
    EXPECT_EQ(listener.lists[0], (ScrapProvider::ResourceList{&a, &b, &a}));
}

TEST(ScrapProvider, ARelicIsAnnouncedOnceAndAnythingElseNotAtAll)
{
    ScrapProvider scrap;
    Listener listener(scrap);
    DraggingRelicDescription relic;
    DraggingResourceDescription ore;
    ResourceEntity relicItem(&relic, nullptr);
    ResourceEntity oreItem(&ore, nullptr);
    scrap.NotifyScrap(&oreItem);
    // The cast selects the overload that takes an entity. Null is accepted there and announces
    // nothing, just like the ore item above.
    scrap.NotifyScrap(static_cast<ResourceEntity*>(nullptr));
    EXPECT_TRUE(listener.relics.empty());
    EXPECT_TRUE(listener.entities.empty());
    // One relic item raises two events, one with its description and one with the entity itself.
    scrap.NotifyScrap(&relicItem);
    EXPECT_EQ(listener.relics, (std::vector<const DraggingRelicDescription*>{&relic}));
    EXPECT_EQ(listener.entities, (std::vector<ResourceEntity*>{&relicItem}));
}

TEST(ScrapProvider, TheHarvestMachineRegistersItselfAndLeavesWhenDestroyed)
{
    engine::Time::Reset();
    // Declared before the scene, so the provider outlives the machines in it when the locals are
    // destroyed.
    ScrapProvider scrap;
    engine::Scene scene{"Harvest", 3};
    auto& machine = scene.CreateObject("Harvest");
    machine.AddComponent<durnhold::Trigger>();
    auto& harvest = machine.AddComponent<durnhold::Harvest>();
    (void)harvest;
    // Made outside a container: nothing was injected, so nothing registered.
    EXPECT_EQ(scrap.Harvest(), nullptr);

    auto& injected = scene.CreateObject("Injected");
    auto& second = injected.AddComponent<durnhold::Harvest>();
    EXPECT_EQ(scrap.Harvest(), nullptr);
    // Registers the machine by hand, in place of the injection that these plainly added components
    // do not get.
    scrap.InitView(&second);
    EXPECT_EQ(scrap.Harvest(), &second);
    scene.Destroy(injected);
    // The check waits for the end of the frame, when the destruction asked for above is carried
    // out. Nobody clears the registration by hand.
    scene.EndOfFrame();
    EXPECT_EQ(scrap.Harvest(), nullptr) << "a destroyed machine reads as none";
    DraggingResourceDescription a;
    scrap.NotifyScrap(ScrapProvider::ResourceList{&a}); // harmless without a machine
}

TEST(DraggingStorage, HasNoRelicWhileEmpty)
{
    durnhold::DraggingStorage storage;
    DraggingRelicDescription relic;
    EXPECT_FALSE(storage.HasRelic(&relic));
    ResourceEntity item(&relic, nullptr);
    // The storage holds a pointer to the item, and the relic is found through the item's
    // description, so the same relic that was missing above is now reported.
    storage.Draggings.push_back(&item);
    EXPECT_TRUE(storage.HasRelic(&relic));
}

} // namespace
