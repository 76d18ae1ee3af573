#pragma once
// The scenes the phone layout acts on, matched by their names.
#include <optional>
#include <string_view>

namespace durnhold {

enum class SceneName { Game = 0, Menu = 1 };

inline const char* SceneNameText(SceneName name) { return name == SceneName::Game ? "Game" : "Menu"; }

inline std::optional<SceneName> ParseSceneName(std::string_view text)
{
    if (text == "Game")
        return SceneName::Game;
    if (text == "Menu")
        return SceneName::Menu;
    return std::nullopt;
}

} // namespace durnhold
