#pragma once
// Where frames are drawn: an SDL window, an off-screen software surface (headless with --screenshot),
// or nothing at all. Drawing is in screen pixels with y down; quads that share a texture and follow each
// other are sent as one draw call, so the number of calls per frame follows texture changes, not sprites.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

// Four corners in screen pixels (y down) in the order bottom-left, bottom-right, top-right, top-left of the
// picture, with the texture coordinates of the picture's left, right, bottom and top edges.
struct ScreenQuad {
    Vec2 corners[4];
    float u0 = 0.0f, u1 = 1.0f; // left, right
    float v0 = 1.0f, v1 = 0.0f; // bottom, top (texture rows grow downward)
    Color color;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0; // y down, from the top-left corner of the screen
    bool operator==(const PixelRect&) const = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual int Width() const = 0;  // pixels
    virtual int Height() const = 0; // pixels
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;
    // Null for the back end that draws nothing.
    virtual SDL_Renderer* Native() const = 0;
    virtual bool SavePng(const std::string& path) const = 0;

    // False for the back end that draws nothing: callers skip building draw lists at all.
    virtual bool Draws() const { return false; }
    // Limits drawing to a rectangle until the next call; null lifts the limit.
    virtual void SetClip(const PixelRect* clip) {}
    // Texture 0 draws an untextured quad in the quad's colour. A texture that cannot be loaded is reported
    // once and its quads are drawn untextured.
    virtual void DrawQuad(int texture, const ScreenQuad& quad) {}
    void FillRect(const PixelRect& rect, Color color);
    // Loads the texture on first use; false when it cannot be loaded (or nothing is drawn).
    virtual bool HasTexture(int texture) { return false; }
    // Sends what is batched.
    virtual void Flush() {}
    // Draw calls issued since the frame began.
    virtual int DrawCalls() const { return 0; }
};

// A window with an SDL renderer; null (and a log line) when no display can be opened.
std::unique_ptr<RenderBackend> CreateWindowBackend(const std::string& title, int width, int height);
// An off-screen surface drawn by SDL's software renderer.
std::unique_ptr<RenderBackend> CreateSoftwareBackend(int width, int height);
// Draws nothing; reports the given screen size.
std::unique_ptr<RenderBackend> CreateNullBackend(int width, int height);

} // namespace engine
