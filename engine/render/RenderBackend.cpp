#include "engine/render/RenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/TextureRegistry.h"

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

// The drawing shared by the window and the software surface: both are an SDL_Renderer.
class SdlRendererBackend : public RenderBackend {
public:
    explicit SdlRendererBackend(SDL_Renderer* renderer) : m_Renderer(renderer)
    {
        m_Vertices.reserve(4 * 1024);
        m_Indices.reserve(6 * 1024);
    }
    ~SdlRendererBackend() override { Shutdown(); }

    void BeginFrame(Color c) override
    {
        m_DrawCalls = 0;
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        SDL_SetRenderDrawColor(m_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
        SDL_RenderClear(m_Renderer);
    }
    void EndFrame() override
    {
        Flush();
        SDL_RenderPresent(m_Renderer);
    }
    SDL_Renderer* Native() const override { return m_Renderer; }
    bool Draws() const override { return true; }
    int DrawCalls() const override { return m_DrawCalls; }

    void SetClip(const PixelRect* clip) override
    {
        Flush();
        if (!clip) {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            return;
        }
        const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
        SDL_RenderSetClipRect(m_Renderer, &r);
    }

    bool HasTexture(int texture) override { return Texture(texture) != nullptr; }

    void DrawQuad(int texture, const ScreenQuad& q) override
    {
        SDL_Texture* tex = Texture(texture);
        if (tex != m_BatchTexture || m_Vertices.size() >= MaxBatchVertices)
            Flush();
        m_BatchTexture = tex;
        const SDL_Color color{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
        const int base = static_cast<int>(m_Vertices.size());
        const float us[4] = {q.u0, q.u1, q.u1, q.u0};
        const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
        for (int i = 0; i < 4; ++i)
            m_Vertices.push_back(SDL_Vertex{{q.corners[i].x, q.corners[i].y}, color, {us[i], vs[i]}});
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        for (int i : idx)
            m_Indices.push_back(base + i);
    }

    void Flush() override
    {
        if (m_Vertices.empty())
            return;
        SDL_RenderGeometry(m_Renderer, m_BatchTexture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), m_Indices.data(),
                           static_cast<int>(m_Indices.size()));
        ++m_DrawCalls;
        m_Vertices.clear();
        m_Indices.clear();
    }

protected:
    // Textures and the renderer go before the window or surface they draw into; safe to call twice.
    void Shutdown()
    {
        for (SDL_Texture*& t : m_Textures)
            if (t) {
                SDL_DestroyTexture(t);
                t = nullptr;
            }
        if (m_Renderer)
            SDL_DestroyRenderer(m_Renderer);
        m_Renderer = nullptr;
    }

    SDL_Renderer* m_Renderer;

private:
    static constexpr size_t MaxBatchVertices = 4 * 4096;

    SDL_Texture* Texture(int id)
    {
        if (id <= 0)
            return nullptr;
        const size_t slot = static_cast<size_t>(id);
        if (slot >= m_Textures.size()) {
            m_Textures.resize(slot + 1, nullptr);
            m_Tried.resize(slot + 1, false);
        }
        if (!m_Tried[slot]) {
            m_Tried[slot] = true;
            const std::string& path = TextureRegistry::PathOf(id);
            m_Textures[slot] = IMG_LoadTexture(m_Renderer, path.c_str());
            if (!m_Textures[slot])
                Logger::Error("Could not load the picture " + path + ": " + SDL_GetError() + "; drawn as a plain rectangle");
            else
                SDL_SetTextureBlendMode(m_Textures[slot], SDL_BLENDMODE_BLEND);
        }
        return m_Textures[slot];
    }

    std::vector<SDL_Texture*> m_Textures;
    std::vector<bool> m_Tried;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    SDL_Texture* m_BatchTexture = nullptr;
    int m_DrawCalls = 0;
};

class WindowBackend final : public SdlRendererBackend {
public:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer) : SdlRendererBackend(renderer), m_Window(window) {}
    ~WindowBackend() override
    {
        Shutdown();
        SDL_DestroyWindow(m_Window);
    }
    int Width() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(m_Renderer, &w, &h); return w; }
    int Height() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(m_Renderer, &w, &h); return h; }
    bool SavePng(const std::string& path) const override { return SaveRendererPng(m_Renderer, Width(), Height(), path); }
    bool HasWindow() const override { return true; }

private:
    SDL_Window* m_Window;
};

class SoftwareBackend final : public SdlRendererBackend {
public:
    SoftwareBackend(SDL_Surface* surface, SDL_Renderer* renderer) : SdlRendererBackend(renderer), m_Surface(surface) {}
    ~SoftwareBackend() override
    {
        Shutdown();
        SDL_FreeSurface(m_Surface);
    }
    int Width() const override { return m_Surface->w; }
    int Height() const override { return m_Surface->h; }
    bool SavePng(const std::string& path) const override
    {
        if (IMG_SavePNG(m_Surface, path.c_str()) == 0)
            return true;
        Logger::Error("Could not write the screenshot " + path + ": " + SDL_GetError());
        return false;
    }

private:
    SDL_Surface* m_Surface;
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

void RenderBackend::FillRect(const PixelRect& rect, Color color)
{
    ScreenQuad q;
    const float l = static_cast<float>(rect.x), t = static_cast<float>(rect.y);
    const float r = l + static_cast<float>(rect.width), b = t + static_cast<float>(rect.height);
    q.corners[0] = {l, b};
    q.corners[1] = {r, b};
    q.corners[2] = {r, t};
    q.corners[3] = {l, t};
    q.color = color;
    DrawQuad(0, q);
}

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
