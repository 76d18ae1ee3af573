#pragma once
// The options window made for fingers: wider hit areas on sliders and buttons, no colour selection frames,
// larger titles' room, slider handles, close button, resolution arrows and accept button.
namespace engine {
class SceneManager;
}

namespace durnhold {

class OptionsWindow;

class ImproveOptionsWindowForMobile {
public:
    static constexpr float RaycastPadding = -10.0f; // canvas units on every side
    static constexpr float TitleY = -5.0f;
    static constexpr float HandleScale = 1.8f;
    static constexpr float CloseButtonSize = 1.5f;
    static constexpr float ResolutionArrowScale = 1.7f;
    static constexpr float AcceptButtonSize = 1.3f;

    // Acts on the first options window of the loaded scenes; without the scene list, on the given one.
    static void Execute(engine::SceneManager* scenes, OptionsWindow* fallback = nullptr);
    static void Apply(OptionsWindow& window);
};

} // namespace durnhold
