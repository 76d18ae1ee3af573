// The difficulty's designer data and its buttons: one entry per difficulty, a bad list reported with its
// file, a lookup without an entry answered with the Normal entry, and a button that sets only the chosen
// profile's difficulty.
#include "game/core/difficulty/DifficultyContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/GameAssetTypes.h"
#include "game/core/difficulty/DifficultySetButton.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/GameSave.h"
#include "tests/support/TempDir.h"
#include "tests/game/core/save/NoSaves.h"

namespace durnhold {
namespace {

// Three settings assets to tell the entries apart.
const char* const Waves[] = {"Enemies/NormalWaves", "Enemies/HardWaves", "Enemies/InsaneWaves"};

// Builds the JSON text of one list entry. Entry("Hard", 1) names the difficulty Hard and points
// its WaveSettings at "Enemies/HardWaves". The index is not checked, so it must be 0 to 2.
// Difficulty and index are given separately so that two entries for Hard can still carry different
// waves.
std::string Entry(const char* difficulty, int waves)
{
    return std::string(R"({ "Difficulty": ")") + difficulty + R"(", "Data": { "WaveSettings": ")" + Waves[waves] + R"(" } })";
}

// Each case loads a container from its own list, looks one difficulty up twice and compares the
// waves that come back. With Hard listed twice, with indices 1 and 2, the lookup must give index
// 1, the first entry.
TEST(DifficultyContainer, LookupsAnswerTheirEntryOrTheNormalOneAndABadListIsReportedWithItsFile)
{
    struct Case {
        const char* name;
        std::string entries;
        int lookup;         // the difficulty as a number, as a save file may hold one
        int expectedWaves;  // index into Waves, -1: empty settings
        const char* line;   // the error line, or null
    } cases[] = {
        {"each once", Entry("Normal", 0) + "," + Entry("Hard", 1) + "," + Entry("Insane", 2), 2, 2, nullptr},
        {"a second Hard keeps the first", Entry("Normal", 0) + "," + Entry("Hard", 1) + "," + Entry("Hard", 2), 1, 1,
         "Settings/Difficulty.json: field 'DifficultiesDatas[2].Difficulty': a second entry for Hard; the first one is kept"},
        {"no Insane entry", Entry("Normal", 0) + "," + Entry("Hard", 1), 2, 0,
         "Settings/Difficulty: field 'DifficultiesDatas': no entry for the difficulty Insane; the Normal entry is played"},
        {"a saved value outside the three", Entry("Normal", 0) + "," + Entry("Hard", 1), 7, 0,
         "Settings/Difficulty: field 'DifficultiesDatas': no entry for the difficulty 7; the Normal entry is played"},
        {"no Normal entry either", Entry("Hard", 1), 0, -1,
         "Settings/Difficulty: field 'DifficultiesDatas': no entry for the difficulty Normal; the Normal entry is played"},
    };
    // Folder, registry and log capture are made anew for each case, so neither a loaded asset nor
    // an error line carries over into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        // The three wave assets are written before anything is loaded, because the entries refer
        // to them by path and the expected pointer is loaded from the same registry further down.
        for (const char* waves : Waves)
            dir.Write(std::string(waves) + ".json", R"({ "$type": "Tag" })");
        dir.Write("Settings/Difficulty.json", R"({ "$type": "DifficultyContainer", "DifficultiesDatas": [ )" + c.entries + " ] }");
        engine::assets::AssetRegistry assets(dir.Path().string());
        RegisterGameAssetTypes(assets);
        // Capturing starts before the load, so the error count covers lines written while loading
        // as well as those from the lookups.
        engine::ScopedCapture log;
        const auto* container = assets.Load<DifficultyContainer>("Settings/Difficulty");
        ASSERT_NE(container, nullptr);
        // The number is cast unchecked, so 7 reaches the lookup as a value that no enumerator in
        // these cases has. The lookup must still return a usable reference.
        const SettingsData& first = (*container)[static_cast<Difficulty>(c.lookup)];
        // The same lookup again must give the same object, not a copy, and must not add a second
        // error line to the count below.
        const SettingsData& again = (*container)[static_cast<Difficulty>(c.lookup)];
        EXPECT_EQ(&first, &again);
        // Without a Normal entry there is nothing to fall back on, and the answer is an entry with
        // null settings.
        if (c.expectedWaves < 0)
            EXPECT_EQ(first.WaveSettings, nullptr);
        else
            EXPECT_EQ(first.WaveSettings, assets.Load<BalanceObject>(Waves[c.expectedWaves]));
        // No case's entry sets BossSettings, so it stays null even where the waves are found.
        EXPECT_EQ(first.BossSettings, nullptr);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), c.line ? 1u : 0u) << "reported once";
        if (c.line) {
            EXPECT_TRUE(log->Contains(c.line)) << c.line;
        }
    }
}

using testing::NoSaves;

// Two profiles are needed to show that the click reaches the chosen one and not the first or both.
TEST(DifficultySetButton, AClickSetsOnlyTheChosenProfilesDifficultyAndDoesNothingWithoutOne)
{
    ProfileEntity::Factory factory;
    NoSaves saves;
    ProfileEntityContainer profiles(factory, saves);
    profiles.CreateProfile("1", 0);
    profiles.CreateProfile("2", 1);
    engine::Scene scene("Menu", 1);
    engine::SceneObject& object = scene.CreateObject("Insane");
    // The object stays inactive until the difficulty and the profile container are set, so it is
    // activated only once the button is fully wired.
    object.SetActive(false);
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& set = object.AddComponent<DifficultySetButton>();
    // Insane differs from the Normal both profiles start with, so a wrongly changed profile shows
    // up.
    set.Difficulty = Difficulty::Insane;
    set.Inject(&profiles);
    object.SetActive(true);

    button.OnClick.Raise(); // no profile chosen yet
    EXPECT_EQ(profiles.ProfileAt(0)->CurrentDifficulty, Difficulty::Normal);
    EXPECT_EQ(profiles.ProfileAt(1)->CurrentDifficulty, Difficulty::Normal);

    // The profile at index 1 is chosen rather than index 0, so code that simply took the first
    // profile would fail here.
    profiles.ChooseEntity = profiles.ProfileAt(1);
    button.OnClick.Raise();
    EXPECT_EQ(profiles.ProfileAt(1)->CurrentDifficulty, Difficulty::Insane);
    EXPECT_EQ(profiles.ProfileAt(0)->CurrentDifficulty, Difficulty::Normal) << "the other profile keeps its own";

    // The object is destroyed and the frame ended while the profile container that its component
    // was given still exists.
    scene.Destroy(object);
    scene.EndOfFrame();
}

} // namespace
} // namespace durnhold
