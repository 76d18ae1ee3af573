#pragma once
// Shared by the whole-run scenarios: a content copy a scenario may change (cheats and shortened timings live
// only there), its own data folder, the menu-to-run start-up, and the profile as the save file holds it, read
// from the disk and never from the game's memory.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/RecordArchive.h"
#include "game/core/save/GameSave.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// The input scripts of the scenarios.
inline std::string ScenarioScript(const std::string& name) { return std::string(DURNHOLD_SOURCE_DIR) + "/tests/app/scripts/" + name; }

// Menu, Play, the first slot, Hard: a new profile's first run, or the first row's profile on a later start.
inline std::string MenuToRunScript() { return ScenarioScript("new-run.input"); }

inline std::string ReadFileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces every match of pattern in a file of the content copy; fails the test when nothing matched, so a
// renamed field cannot turn a scenario's cheat into a silent no-op.
inline void EditContent(const std::filesystem::path& file, const std::string& pattern, const std::string& with)
{
    const std::string text = ReadFileText(file);
    const std::regex expression(pattern);
    ASSERT_TRUE(std::regex_search(text, expression)) << file.string() << " has no " << pattern;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::regex_replace(text, expression, with);
}

// One scenario's folders: the content copy below dir/content and the data folder dir/data, which the engine
// uses from here on. The process-wide input devices start empty.
class Scenario {
public:
    Scenario() : m_Content(CopyGameContent(m_Dir)), m_Data(m_Dir.Path() / "data")
    {
        std::filesystem::create_directories(m_Data);
        engine::DataFolder::SetPath(m_Data);
        engine::input::InputSystem::Main().Reset();
    }
    ~Scenario() { engine::input::InputSystem::Main().Reset(); }
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    const TempDir& Dir() const { return m_Dir; }
    const std::filesystem::path& Content() const { return m_Content; }
    const std::filesystem::path& Data() const { return m_Data; }
    std::filesystem::path ContentFile(const std::string& relative) const { return m_Content / relative; }

    // The options every scenario shares: its content copy, its data folder, a seed and an input script.
    std::function<void(engine::AppOptions&)> Options(const std::string& script, std::uint64_t seed = 7,
                                                     const std::function<void(engine::AppOptions&)>& more = {}) const
    {
        return [=, content = m_Content, data = m_Data](engine::AppOptions& o) {
            o.contentDir = content.string();
            o.dataDir = data.string();
            o.inputScript = script;
            o.seed = seed;
            if (more)
                more(o);
        };
    }

    // The profile of a save file ("<Id><Name>" in the save folder), decoded from the disk as the next start
    // would read it; none when the file is missing or does not decode.
    std::shared_ptr<durnhold::ProfileEntity> SavedProfile(const std::string& saveName) const
    {
        const std::filesystem::path file = m_Data / "Saves" / (saveName + ".sav");
        if (!std::filesystem::exists(file)) {
            ADD_FAILURE() << "no save file " << file.string();
            return nullptr;
        }
        durnhold::GameSave save;
        std::string error;
        if (!engine::RecordArchive::Decode(ReadFileText(file), save, error) || !save.Profile) {
            ADD_FAILURE() << file.string() << " does not decode: " << error;
            return nullptr;
        }
        return save.Profile;
    }

private:
    TempDir m_Dir;
    std::filesystem::path m_Content;
    std::filesystem::path m_Data;
};

// Steps the game from its boot through the menu and the loading scene until the run's session is up.
inline bool RunUntilTheRunIsUp(HeadlessGame& game, engine::ScopedCapture& log)
{
    if (!game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 1500))
        return false;
    return game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000);
}

// The game's quit, as the program ends it: the quitting notice, whose handlers save every profile and wait
// for the writes.
inline void QuitAsTheProgramDoes(HeadlessGame& game) { game.App().OnQuitting.Raise(); }

} // namespace testsupport
