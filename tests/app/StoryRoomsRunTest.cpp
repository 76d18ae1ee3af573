// A seeded run from the menu whose hub holds a story room and a wow room: the hero walks into the story room,
// breaks it open and reads it, opens the wow room, hands a relic in and confirms the relic window; the saved
// profile holds the note's key and the relic's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/time/TimeEntity.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/StoryDungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/relics/RelicNotifier.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/story/DialogTrigger.h"
#include "game/wall/story/FadeRoomBackground.h"
#include "game/wall/story/LetterTrigger.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/StoryRoomMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// Generates a fixed world, finds a story branch and a wow branch in its hub, and drives both
// without walking: blocks take damage directly, the hero is placed by position, and the interact
// event is raised by hand. Frames are run where the game has to notice a change, such as the hero
// entering a zone or an animation ending. The notes and relics gathered on the way go into the
// chosen profile, which is saved. A second game on the same data folder then has to read them
// back.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string NewRunScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input";

// The hub of this seed holds the letter room "note_lost_letter" and a wow room or location.
constexpr std::uint64_t Seed = 11;

// Looks the hero up in the run scene's own context, so the scene must be loaded. The result can be
// null and is checked by the caller.
durnhold::IUnitEntity* Hero(engine::Scene& run) { return run.Context()->Resolve<durnhold::IPlayerEntity>().HeroEntity(); }

TEST(StoryRoomsRun, TheHeroOpensAndReadsAStoryRoomOpensAWowRoomAndHandsInItsRelicAndTheProfileKeepsBoth)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    // Kept outside the block because the second start compares against it after the first game is
    // gone.
    std::string relicName;
    {
        engine::ScopedCapture log;
        // The seed has to be in the options before Boot, since it decides what the hub holds. If
        // world generation changes, the asserts on the two rooms below fail first, and another
        // seed has to be picked.
        testsupport::HeadlessGame game(Content, [&](engine::AppOptions& o) {
            o.seed = Seed;
            o.inputScript = NewRunScript;
        });
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 4000)) << "the run came up";
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& world = run->Context()->Resolve<durnhold::WorldEntity>();
        auto& input = game.Resolve<durnhold::PlayerInputSystemHandler>();
        auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        durnhold::TierEntity* hub = world.Wall()->CurrentTier();
        ASSERT_NE(hub, nullptr);
        durnhold::StoryDungeonBranchEntity* story = nullptr;
        durnhold::DungeonBranchEntity* wow = nullptr;
        // A story branch is taken by the first test and so is not considered as the wow room. Of
        // several wow branches the first one is kept. WowLocation is part of the condition because
        // the test later reads the cover component from it.
        for (const auto& branch : hub->Branches()) {
            if (auto* s = dynamic_cast<durnhold::StoryDungeonBranchEntity*>(branch.get()))
                story = s;
            else if (branch->IsContainsWowContent() && branch->WowLocation() && !wow)
                wow = branch.get();
        }
        ASSERT_NE(story, nullptr);
        ASSERT_EQ(story->StoryMetadata()->NoteKey, "note_lost_letter");
        ASSERT_NE(wow, nullptr);
        durnhold::IUnitEntity* hero = Hero(*run);
        ASSERT_NE(hero, nullptr);

        // The story room: its opening block broken, the hero walks to its letter and reads it.
        ASSERT_NE(story->RoomBackground(), nullptr);
        auto* cover = story->RoomBackground()->GetComponent<durnhold::FadeRoomBackground>();
        ASSERT_NE(cover, nullptr);
        EXPECT_TRUE(cover->IsCoverShown());
        std::shared_ptr<durnhold::BlockEntity> door;
        ASSERT_TRUE(story->TryGetBlock(story->EnterToRoom(), door, true)) << "the block left of the picture";
        // No frame runs between the damage and the next check, so breaking the block has to hide
        // the cover within this call.
        door->TakeDamage(1000, {}, nullptr);
        EXPECT_FALSE(cover->IsCoverShown());
        auto* letter = story->RoomBackground()->GetComponentInChildren<durnhold::LetterTrigger>(true);
        ASSERT_NE(letter, nullptr);
        // Setting the position does not by itself put the hero in the zone. Frames must run until
        // the trigger notices him, and the interact event comes after that so that it finds the
        // letter.
        hero->SetPosition(letter->Owner().Position());
        ASSERT_TRUE(game.RunUntil([&] { return letter->IsInZone(); }, 60)) << "the hero stands in the letter's zone";
        input.OnInteract().Raise();
        game.Frames(15);
        ASSERT_NE(letter->View(), nullptr);
        EXPECT_TRUE(letter->View()->ActiveSelf()) << "the letter is open";

        // The wow room: opened by its block, its loot picked up in it and handed in.
        std::shared_ptr<durnhold::BlockEntity> opening;
        ASSERT_TRUE(wow->TryGetBlock(wow->WowLocationStartPosition(), opening, true));
        opening->TakeDamage(1000, {}, nullptr);
        auto* wowCover = wow->WowLocation()->GetComponent<durnhold::FadeRoomBackground>();
        ASSERT_NE(wowCover, nullptr);
        EXPECT_FALSE(wowCover->IsCoverShown());
        // Holding the shared pointer keeps the loot alive through the pickup, while the branch is
        // expected to let go of its own reference by the end.
        const std::shared_ptr<durnhold::ResourceEntity> loot = wow->WowLocationResource();
        ASSERT_NE(loot, nullptr);
        ASSERT_NE(loot->Relic(), nullptr);
        hero->SetPosition(loot->Position());
        auto* notifier = run->FindFirst<durnhold::RelicNotifier>(true);
        ASSERT_NE(notifier, nullptr);
        // The condition is never true, so this uses up its limit of 10 and the result is ignored
        // on purpose. It gives the game time to register the hero's new place before he interacts.
        game.RunUntil([&] { return false; }, 10);
        input.OnInteract().Raise();
        // The list is filled during the interact call itself, whereas the window counts as showing
        // only after its opening animation, hence the wait that follows.
        ASSERT_FALSE(notifier->LastList().empty()) << "the relic reached the window";
        ASSERT_TRUE(game.RunUntil([&] { return notifier->IsShowing(); }, 120)) << "the opening animation ended";
        EXPECT_TRUE(game.Resolve<durnhold::TimeEntity>().IsPaused());
        // While the window waits, a key reaches the machine (as the vacuum unloads it there): shown next.
        const auto* shop = durnhold::ShortAccess::ShopRelics();
        ASSERT_NE(shop, nullptr);
        ASSERT_FALSE(shop->Keys.empty());
        const durnhold::DraggingRelicDescription* key = shop->Keys.front();
        relicName = key->Name;
        // The item is a local object handed over by address. It lives to the end of this block,
        // past both clicks on the confirm button.
        durnhold::ResourceEntity keyItem(key, nullptr);
        run->Context()->Resolve<durnhold::ScrapProvider>().NotifyScrap(&keyItem);
        engine::SceneObject* confirm = run->Find("RelicWindow/Panel/Confirm");
        ASSERT_NE(confirm, nullptr);
        // Two items need two clicks. The first click dismisses the wow room's relic and moves on
        // to the waiting key, so the window still shows and KeyQuantity reads 1. The second click
        // finds nothing waiting, closes the window and lets time run again.
        confirm->GetComponent<engine::ui::Button>()->OnClick.Raise();
        EXPECT_TRUE(notifier->IsShowing()) << "the key is shown after the first relic";
        EXPECT_EQ(profiles.ChooseEntity->KeyQuantity, 1);
        auto* counter = run->Find("KeyCounter/Panel");
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->ActiveSelf()) << "the key counter shows";
        confirm->GetComponent<engine::ui::Button>()->OnClick.Raise();
        EXPECT_FALSE(notifier->IsShowing());
        EXPECT_FALSE(game.Resolve<durnhold::TimeEntity>().IsPaused());
        EXPECT_EQ(wow->WowLocationResource(), nullptr) << "picked up";

        const durnhold::ProfileEntity& profile = *profiles.ChooseEntity;
        EXPECT_NE(std::find(profile.LastNoteKeys.begin(), profile.LastNoteKeys.end(), "note_lost_letter"), profile.LastNoteKeys.end());
        // The save is asked for while the game is still running, and 30 frames pass before it is
        // torn down, as the second start depends on what was written.
        profiles.SaveProfiles();
        game.Frames(30);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    }
    engine::input::InputSystem::Main().Reset();

    // The next start reads the saved profile back.
    testsupport::HeadlessGame again(Content);
    again.Boot();
    again.Frames(120);
    // The folder began empty, so the profile made by the first game is the one at index 0.
    const auto profile = again.Resolve<durnhold::ProfileEntityContainer>().ProfileAt(0);
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(std::find(profile->LastNoteKeys.begin(), profile->LastNoteKeys.end(), "note_lost_letter"), profile->LastNoteKeys.end());
    // The name looked for is that of the key sent through the scrap provider, not that of the
    // relic from the wow room.
    EXPECT_NE(std::find(profile->LockedGenerationRelics.begin(), profile->LockedGenerationRelics.end(), relicName),
              profile->LockedGenerationRelics.end());
    engine::input::InputSystem::Main().Reset();
}

} // namespace
