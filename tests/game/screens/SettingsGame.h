/*
 * Boots a complete headless game from the repository's content for each test and leaves it one
 * frame into the scene named Menu. A test opens a window with Open, then passes a component of it
 * to the static helpers, which look up children by a path that starts at that component's owner.
 * The data folder, the input system and the language are reached through static calls, not through
 * the game object, so SetUp and TearDown have to bring them to a known state around each run.
 */
#pragma once
// The whole game booted headless to its menu, for the settings screens: open a window by id, find its parts
// by path, press buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold::settingstest {

inline const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";

class SettingsGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the game is constructed, so what the boot reads or writes through DataFolder
        // stays in this test's temporary directory.
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
        game = std::make_unique<testsupport::HeadlessGame>(Content);
        game->Boot();
        // A failure here returns from SetUp; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(game->RunUntil([&] { return game->ActiveName() == "Menu"; }, 600));
        game->Frames(1);
    }
    void TearDown() override
    {
        // Done while the game still exists, so a test that switched the language does not pass it
        // on to the next one.
        if (Localization::Language() != "English")
            Localization::SetLanguage("English");
        game.reset();
        engine::input::InputSystem::Main().Reset();
    }
    // Opens a window by id and waits until it is shown in the given scene (the active one by default).
    template <class T>
    T* Open(const std::string& id)
    {
        WindowsAggregator::SetWindow(id, false);
        T* window = nullptr;
        // The predicate also assigns window. On a timeout the expectation fails without stopping,
        // and Open returns null, so callers check the result.
        EXPECT_TRUE(game->RunUntil([&] { return (window = game->Scenes().Active()->FindFirst<T>()) != nullptr; }, 60)) << id;
        game->Frames(20);
        return window;
    }
public:
    template <class T>
    static T* At(engine::Component& root, const std::string& path)
    {
        // A missing child and a child without a T both come back as null.
        engine::SceneObject* o = root.Owner().FindChild(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static engine::ui::RectTransform* RectAt(engine::Component& root, const std::string& path)
    {
        return At<engine::ui::RectTransform>(root, path);
    }
    static void Press(engine::Component& root, const std::string& path)
    {
        auto* button = At<engine::ui::Button>(root, path);
        // These asserts return from Press only; the calling test carries on after the failure.
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        button->Press();
    }
    static std::string Text(engine::Component& root, const std::string& path)
    {
        auto* label = At<engine::ui::Label>(root, path);
        // The placeholder carries the path, so a failed text comparison shows which label was
        // absent.
        return label ? label->Text() : std::string("<no label at ") + path + ">";
    }

protected:
    // Declared before game and therefore destroyed after it.
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::HeadlessGame> game;
};

} // namespace durnhold::settingstest
