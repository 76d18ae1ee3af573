#pragma once
// Where frames are drawn: an SDL window, an off-screen software surface (headless with --screenshot),
// or nothing at all.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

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
    virtual bool HasWindow() const { return false; }
};

// A window with an SDL renderer; null (and a log line) when no display can be opened.
std::unique_ptr<RenderBackend> CreateWindowBackend(const std::string& title, int width, int height);
// An off-screen surface drawn by SDL's software renderer.
std::unique_ptr<RenderBackend> CreateSoftwareBackend(int width, int height);
// Draws nothing; reports the given screen size.
std::unique_ptr<RenderBackend> CreateNullBackend(int width, int height);

} // namespace engine
