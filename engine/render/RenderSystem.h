#pragma once
// Draws what every enabled camera sees, cameras by depth, each into its viewport: renderers outside the
// camera's view are skipped, the rest are drawn by sorting layer, order in the layer, then enable order.
// The back end that draws nothing costs nothing here.
#include <vector>

namespace engine {

class Camera;
class Renderer;
class RenderBackend;

class RenderSystem {
public:
    RenderSystem();
    void Draw(RenderBackend& backend);

    // What the last Draw did, for tests and benchmarks.
    int LastDrawnRenderers() const { return m_LastDrawn; }
    int LastCulledRenderers() const { return m_LastCulled; }

private:
    std::vector<Camera*> m_Cameras;
    std::vector<Renderer*> m_Visible;
    int m_LastDrawn = 0;
    int m_LastCulled = 0;
};

} // namespace engine
