/*
 * Draws quads through an SDL_Renderer, into a window or a surface in memory, and also offers a
 * back end that draws nothing. DrawQuad gathers quads of one texture into a batch, which goes out
 * at the latest when the texture changes, the batch is full, the clip changes or the frame ends.
 * On the software surface each quad goes out at once, upright ones as blits. Textures are made on
 * first use from files or runtime pixels and cached by id. The window and software Create
 * functions return null when SDL can't supply what they need.
 */
#include "engine/render/RenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/RuntimeTextures.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {
// Adding 0.5 rounds to the nearest value: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps the cast
// within a byte.
Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    // The second call is skipped when the read fails, so no file of blank pixels is written.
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
        // Room for 1024 quads at 4 vertices and 6 indices each. Larger batches grow the vectors,
        // and clearing them keeps that capacity.
        m_Vertices.reserve(4 * 1024);
        m_Indices.reserve(6 * 1024);
    }
    // The derived destructors have already called Shutdown by now, so this run finds null
    // pointers.
    ~SdlRendererBackend() override { Shutdown(); }

    void BeginFrame(Color c) override
    {
        m_DrawCalls = 0;
        // A clip left over from the last frame would cut off this frame's drawing.
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        SDL_SetRenderDrawColor(m_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
        SDL_RenderClear(m_Renderer);
    }
    void EndFrame() override
    {
        // Without this the last batch would stay gathered and slip into the next frame.
        Flush();
        SDL_RenderPresent(m_Renderer);
    }
    SDL_Renderer* Native() const override { return m_Renderer; }
    bool Draws() const override { return true; }
    int DrawCalls() const override { return m_DrawCalls; }

    void SetClip(const PixelRect* clip) override
    {
        // Quads gathered so far belong to the old clip, so they go out before it changes.
        Flush();
        if (!clip) {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            return;
        }
        const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
        SDL_RenderSetClipRect(m_Renderer, &r);
    }

    // Asking can load the picture, because Texture tries the file on the first request.
    bool HasTexture(int texture) override { return Texture(texture) != nullptr; }

    void DrawQuad(int texture, const ScreenQuad& q) override
    {
        SDL_Texture* tex = Texture(texture);
        // Null is a valid batch texture, for plain quads. Without m_BatchOpen, a first plain quad
        // would match the initial null and go uncounted.
        if (!m_BatchOpen || tex != m_BatchTexture || m_Vertices.size() >= MaxBatchVertices) {
            Flush();
            m_BatchOpen = true;
            m_BatchTexture = tex;
            ++m_DrawCalls;
        }
        // True for an unturned rectangle, mirrored or not. The comparison is exact, so the
        // slightest turn takes the triangle path.
        const bool upright = q.corners[0].y == q.corners[1].y && q.corners[0].x == q.corners[3].x;
        if (m_PreferBlits && upright) {
            // The range check comes before the lookup because plain quads may carry an id of 0 or
            // less, which has no slot.
            Blit(tex, texture > 0 && static_cast<size_t>(texture) < m_Opaque.size() && m_Opaque[static_cast<size_t>(texture)], q);
            return;
        }
        const SDL_Color color{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
        // Indices count from this quad's first vertex: the second quad in a batch has base 4 and
        // adds 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
        const int base = static_cast<int>(m_Vertices.size());
        const float us[4] = {q.u0, q.u1, q.u1, q.u0};
        const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
        for (int i = 0; i < 4; ++i)
            m_Vertices.push_back(SDL_Vertex{{q.corners[i].x, q.corners[i].y}, color, {us[i], vs[i]}});
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        for (int i : idx)
            m_Indices.push_back(base + i);
        if (m_PreferBlits)
            SendVertices(); // blits go out at once, so a turned quad must too to keep the drawing order
    }

    void Flush() override
    {
        // Closing the batch makes the next quad count as a new draw call even if its texture is
        // the same.
        SendVertices();
        m_BatchOpen = false;
    }

protected:
    // Textures and the renderer go before the window or surface they draw into; safe to call twice.
    void Shutdown()
    {
        // Textures go before the renderer: SDL_DestroyRenderer frees those still left, and
        // destroying them afterwards would touch freed memory.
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
    // SDL's software renderer fills triangles slowly but blits upright rectangles fast: there a batch is
    // sent as blits. The count of draw calls stays the count of batches, as a window's renderer sends them.
    bool m_PreferBlits = false;

private:
    // Counted in vertices, so 4096 quads. Each quad adds 4, so a batch stops exactly at the limit.
    static constexpr size_t MaxBatchVertices = 4 * 4096;

    static bool IsOpaque(SDL_Surface* picture)
    {
        if (!picture->format->Amask)
            return true;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        // On failure the picture counts as not opaque, which costs some speed but draws the same,
        // since blending handles opaque pixels too.
        if (!rgba)
            return false;
        bool opaque = true;
        for (int y = 0; y < rgba->h && opaque; ++y) {
            // Rows are pitch bytes apart, which can be more than w * 4. RGBA32 keeps alpha in the
            // fourth byte on either byte order.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w && opaque; ++x)
                opaque = row[x * 4 + 3] == 255;
        }
        SDL_FreeSurface(rgba);
        return opaque;
    }

    // Draws with m_BatchTexture, which is why DrawQuad flushes before it stores the next texture.
    void SendVertices()
    {
        if (m_Vertices.empty())
            return;
        SDL_RenderGeometry(m_Renderer, m_BatchTexture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), m_Indices.data(),
                           static_cast<int>(m_Indices.size()));
        m_Vertices.clear();
        m_Indices.clear();
    }

    void Blit(SDL_Texture* tex, bool opaquePicture, const ScreenQuad& q)
    {
        // Edges on whole pixels, so neighbouring tiles meet without a seam.
        const float x0 = std::round(std::min(q.corners[0].x, q.corners[1].x)), x1 = std::round(std::max(q.corners[0].x, q.corners[1].x));
        const float y0 = std::round(std::min(q.corners[0].y, q.corners[3].y)), y1 = std::round(std::max(q.corners[0].y, q.corners[3].y));
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // The fill uses the renderer's own blend mode, set when the back end was created, so a
        // colour with alpha below 1 mixes with what lies under it.
        if (!tex) {
            SDL_SetRenderDrawColor(m_Renderer, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a));
            SDL_RenderFillRectF(m_Renderer, &dst);
            return;
        }
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        // The smaller coordinate becomes the origin, and mirroring is left to the flip flags. On a
        // texture 64 pixels wide, u from 0.25 to 0.5 gives x 16 and width 16.
        const float ul = std::min(q.u0, q.u1), ur = std::max(q.u0, q.u1);
        const float vt = std::min(q.v0, q.v1), vb = std::max(q.v0, q.v1);
        const SDL_Rect src{static_cast<int>(ul * w + 0.5f), static_cast<int>(vt * h + 0.5f), static_cast<int>((ur - ul) * w + 0.5f),
                           static_cast<int>((vb - vt) * h + 0.5f)};
        int flip = SDL_FLIP_NONE;
        if (q.u0 > q.u1)
            flip |= SDL_FLIP_HORIZONTAL;
        // v0 belongs to corner 0, the lower edge on screen, while v grows down the picture. So v0
        // above v1 is the upright case, and a smaller v0 needs the flip.
        if (q.v0 < q.v1)
            flip |= SDL_FLIP_VERTICAL;
        // Tint, alpha and blend mode stay on the texture, so each blit sets all three, or the last
        // quad's values would carry over.
        SDL_SetTextureColorMod(tex, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b));
        SDL_SetTextureAlphaMod(tex, ToByte(q.color.a));
        const bool opaque = q.color.a >= 1.0f && opaquePicture;
        SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(m_Renderer, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }

    // Gives null for ids of 0 or less and for pictures that couldn't be made; DrawQuad then draws
    // plain colour. Runtime pictures are checked for a new version at each call, files are tried
    // once.
    SDL_Texture* Texture(int id)
    {
        if (id <= 0)
            return nullptr;
        const size_t slot = static_cast<size_t>(id);
        // All four vectors are indexed by id and grow together, so one size check covers them.
        if (slot >= m_Textures.size()) {
            m_Textures.resize(slot + 1, nullptr);
            m_Tried.resize(slot + 1, false);
            m_Opaque.resize(slot + 1, false);
            m_Versions.resize(slot + 1, 0);
        }
        // Version 0 sends the id on to the file path. It is also the stored starting value, so the
        // first nonzero version uploads.
        if (const std::uint32_t version = RuntimeTextures::Version(id)) {
            if (m_Versions[slot] != version) {
                // Stored before the upload, so a picture that fails is tried again when its
                // version changes and not for every quad.
                m_Versions[slot] = version;
                Upload(slot, RuntimeTextures::Pixels(id));
            }
            return m_Textures[slot];
        }
        if (!m_Tried[slot]) {
            // Set before loading, so a missing file costs one attempt and one log line instead of
            // one per quad.
            m_Tried[slot] = true;
            const std::string& path = TextureRegistry::PathOf(id);
            if (SDL_Surface* picture = IMG_Load(path.c_str())) {
                m_Opaque[slot] = IsOpaque(picture);
                m_Textures[slot] = SDL_CreateTextureFromSurface(m_Renderer, picture);
                SDL_FreeSurface(picture);
            }
            if (!m_Textures[slot])
                Logger::Error("Could not load the picture " + path + ": " + SDL_GetError() + "; drawn as a plain rectangle");
            else
                SDL_SetTextureBlendMode(m_Textures[slot], SDL_BLENDMODE_BLEND);
        }
        return m_Textures[slot];
    }

    // Runtime pictures: updated in place while the size stays, made again when it changes.
    void Upload(size_t slot, SDL_Surface* pixels)
    {
        // A reference into the cache: assigning to it changes the slot that Texture returns.
        SDL_Texture*& texture = m_Textures[slot];
        if (!pixels) {
            if (texture)
                SDL_DestroyTexture(texture);
            texture = nullptr;
            return;
        }
        int w = 0, h = 0;
        Uint32 format = 0;
        // An update in place needs the same size and format. If SDL refuses it, the code goes on
        // to make a new texture.
        if (texture && SDL_QueryTexture(texture, &format, nullptr, &w, &h) == 0 && w == pixels->w && h == pixels->h
            && format == pixels->format->format && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) == 0)
            return;
        if (texture)
            SDL_DestroyTexture(texture);
        // Keeping the surface's own format lets the next version pass the format check above.
        // SDL_CreateTextureFromSurface, which may choose another format, is the fallback.
        texture = SDL_CreateTexture(m_Renderer, pixels->format->format, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
        if (texture && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (!texture)
            texture = SDL_CreateTextureFromSurface(m_Renderer, pixels);
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        else
            Logger::Error(std::string("Could not make a texture of runtime pixels: ") + SDL_GetError());
    }

    std::vector<SDL_Texture*> m_Textures;
    std::vector<std::uint32_t> m_Versions; // the runtime pictures' versions last uploaded
    std::vector<bool> m_Tried;
    std::vector<bool> m_Opaque; // pictures without a transparent pixel, blitted without blending
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    SDL_Texture* m_BatchTexture = nullptr;
    bool m_BatchOpen = false;
    int m_DrawCalls = 0;
};

class WindowBackend final : public SdlRendererBackend {
public:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer) : SdlRendererBackend(renderer), m_Window(window) {}
    ~WindowBackend() override
    {
        // Must run here, because the base destructor runs only after this body, when the window is
        // already gone.
        Shutdown();
        SDL_DestroyWindow(m_Window);
    }
    // Asks the renderer, not the window: on a high-DPI display the window's size can be smaller
    // than the pixels drawn to.
    int Width() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(m_Renderer, &w, &h); return w; }
    int Height() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(m_Renderer, &w, &h); return h; }
    bool SavePng(const std::string& path) const override { return SaveRendererPng(m_Renderer, Width(), Height(), path); }

private:
    SDL_Window* m_Window;
};

class SoftwareBackend final : public SdlRendererBackend {
public:
    SoftwareBackend(SDL_Surface* surface, SDL_Renderer* renderer) : SdlRendererBackend(renderer), m_Surface(surface)
    {
        m_PreferBlits = true;
    }
    ~SoftwareBackend() override
    {
        Shutdown();
        SDL_FreeSurface(m_Surface);
    }
    int Width() const override { return m_Surface->w; }
    int Height() const override { return m_Surface->h; }
    bool SavePng(const std::string& path) const override
    {
        // The surface already holds the pixels, so nothing is read back. SDL may hold draw
        // commands until the present in EndFrame, so the picture is complete after that.
        if (IMG_SavePNG(m_Surface, path.c_str()) == 0)
            return true;
        Logger::Error("Could not write the screenshot " + path + ": " + SDL_GetError());
        return false;
    }

private:
    SDL_Surface* m_Surface;
};

// Keeps the size it was given, so code that asks for one still gets an answer in a run without
// drawing.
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
    // Starts at the bottom left and goes round by the bottom right, with y down: a rectangle at y
    // 10 and 20 high has corner 0 at y 30. This order passes the upright test in DrawQuad, so the
    // software surface can fill it directly.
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
    // Falls back to SDL's software renderer, without waiting for vertical sync. If that fails too,
    // the window is destroyed here because no back end owns it yet.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Logger::Warning(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // SDL starts with blending off, and plain quads follow the renderer's mode, so without this
    // their alpha would have no effect.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::make_unique<WindowBackend>(window, renderer);
}

std::unique_ptr<RenderBackend> CreateSoftwareBackend(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    // The renderer draws into the surface but doesn't own it, so the surface is freed here on
    // failure and otherwise by SoftwareBackend.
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
