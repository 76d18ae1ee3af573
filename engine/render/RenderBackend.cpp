#include "engine/render/RenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"

namespace engine {
namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0
        && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        Logger::Error("Could not write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

class WindowBackend final : public RenderBackend {
public:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer) : m_Window(window), m_Renderer(renderer) {}
    ~WindowBackend() override
    {
        SDL_DestroyRenderer(m_Renderer);
        SDL_DestroyWindow(m_Window);
    }
    int Width() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(m_Renderer, &w, &h); return w; }
    int Height() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(m_Renderer, &w, &h); return h; }
    void BeginFrame(Color c) override
    {
        SDL_SetRenderDrawColor(m_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
        SDL_RenderClear(m_Renderer);
    }
    void EndFrame() override { SDL_RenderPresent(m_Renderer); }
    SDL_Renderer* Native() const override { return m_Renderer; }
    bool SavePng(const std::string& path) const override { return SaveRendererPng(m_Renderer, Width(), Height(), path); }
    bool HasWindow() const override { return true; }

private:
    SDL_Window* m_Window;
    SDL_Renderer* m_Renderer;
};

class SoftwareBackend final : public RenderBackend {
public:
    SoftwareBackend(SDL_Surface* surface, SDL_Renderer* renderer) : m_Surface(surface), m_Renderer(renderer) {}
    ~SoftwareBackend() override
    {
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Surface);
    }
    int Width() const override { return m_Surface->w; }
    int Height() const override { return m_Surface->h; }
    void BeginFrame(Color c) override
    {
        SDL_SetRenderDrawColor(m_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
        SDL_RenderClear(m_Renderer);
    }
    void EndFrame() override { SDL_RenderPresent(m_Renderer); }
    SDL_Renderer* Native() const override { return m_Renderer; }
    bool SavePng(const std::string& path) const override
    {
        if (IMG_SavePNG(m_Surface, path.c_str()) == 0)
            return true;
        Logger::Error("Could not write the screenshot " + path + ": " + SDL_GetError());
        return false;
    }

private:
    SDL_Surface* m_Surface;
    SDL_Renderer* m_Renderer;
};

class NullBackend final : public RenderBackend {
public:
    NullBackend(int w, int h) : m_Width(w), m_Height(h) {}
    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    SDL_Renderer* Native() const override { return nullptr; }
    bool SavePng(const std::string& path) const override
    {
        Logger::Error("Could not write the screenshot " + path + ": nothing is drawn in this run");
        return false;
    }

private:
    int m_Width, m_Height;
};
} // namespace

std::unique_ptr<RenderBackend> CreateWindowBackend(const std::string& title, int width, int height)
{
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Logger::Warning(std::string("No window could be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Logger::Warning(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::make_unique<WindowBackend>(window, renderer);
}

std::unique_ptr<RenderBackend> CreateSoftwareBackend(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::make_unique<SoftwareBackend>(surface, renderer);
}

std::unique_ptr<RenderBackend> CreateNullBackend(int width, int height) { return std::make_unique<NullBackend>(width, height); }

} // namespace engine
