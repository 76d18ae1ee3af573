#pragma once
// What the phone layout does to the options window when it starts: the rows and entries a phone has no use
// for go (the resolution, window-mode and handheld rows and the input-settings entry; in the menu also the
// exit button), and the rest is spaced for fingers. Paths are from the window's root; a missing one is
// skipped.
namespace engine {
class SceneObject;
}

namespace durnhold {

class RemoveInOptions {
public:
    static constexpr const char* Resolution = "Background/Content/Resolution";
    static constexpr const char* Windowed = "Background/Content/Windowed";
    static constexpr const char* SteamDeck = "Background/Content/SteamDeck";
    static constexpr const char* InputSettings = "Background/InputSettings";
    static constexpr const char* ExitButton = "Background/Exit Button";
    static constexpr const char* AcceptButton = "Background/Accept Button";

    static void RemoveUnusedOptions(engine::SceneObject& root);
    static void RemoveUnusedOptionsAndExitButton(engine::SceneObject& root);
    static void MakeOptionsMoreSpacious(engine::SceneObject& root);
};

} // namespace durnhold
