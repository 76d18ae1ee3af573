#pragma once
// The version label's canvas is drawn through the menu's camera, so it scales with the menu's own canvas.
namespace engine {
class SceneManager;
}

namespace durnhold {

class MakeVersionCanvasFitMenuCanvas {
public:
    static constexpr const char* VersionCanvas = "VersionCanvas";
    static constexpr const char* MainCamera = "MainCamera";
    static void Execute(engine::SceneManager& scenes);
};

} // namespace durnhold
