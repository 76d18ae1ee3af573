#pragma once
// Off a phone, the in-game information window loses its settings button once the game scene is up; on a
// phone it keeps it.
namespace engine {
class SceneManager;
}

namespace durnhold {

class RemoveOnGameSceneLoaded {
public:
    static constexpr const char* SettingsButtonPath = "WindowsAggregator/gameInfo window/SettingsButton";
    static void RemoveSettingsButton(engine::SceneManager& scenes);
};

} // namespace durnhold
