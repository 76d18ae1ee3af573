/*
 * Renders single characters with SDL_ttf and packs their inked parts into shared atlas pages. Get
 * is the main path: it looks up a packed key, and on a miss opens the font at that size and style,
 * renders the character, finds it a place on a page and stores the result. Failures are stored as
 * well, so they cost one attempt until Clear. Faces are numbered by FaceIdFor, and those numbers
 * are what the other calls take. Sizes are clamped before they go into a key.
 */
#include "engine/ui/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/render/RuntimeTextures.h"

namespace engine::ui {
namespace {
constexpr int Padding = 1; // px between glyphs, so sampling never bleeds into a neighbour

int ClampSize(int px) { return std::clamp(px, 1, GlyphCache::MaxPixelSize); }
} // namespace

GlyphCache::GlyphCache()
{
    // TTF_Init returns 0 on success and is skipped when the library is already running.
    m_TtfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!m_TtfReady)
        Logger::Error(std::string("The font library could not start: ") + TTF_GetError() + "; labels draw no text");
}

GlyphCache::~GlyphCache() { Clear(); }

GlyphCache& GlyphCache::Main()
{
    // Kept for the process: labels of every scene share its atlases.
    static GlyphCache* cache = new GlyphCache();
    return *cache;
}

// Closes the fonts and frees the pages but keeps the face list, so face numbers handed out earlier
// stay valid. Texture handles and glyph references taken before are not to be used afterwards.
void GlyphCache::Clear()
{
    for (auto& [key, font] : m_Open)
        if (font)
            TTF_CloseFont(font);
    m_Open.clear();
    m_Glyphs.clear();
    for (Page& p : m_Pages) {
        RuntimeTextures::Release(p.texture);
        SDL_FreeSurface(p.surface);
    }
    m_Pages.clear();
    m_ReportedMissing.clear();
    for (Face& f : m_Faces)
        f.reported = false;
}

// Number 0 means no face, which is why the search starts at 1 and Open refuses 0. The same path
// and index give the same number again.
int GlyphCache::FaceIdFor(const std::string& path, int faceIndex)
{
    if (path.empty())
        return 0;
    for (size_t i = 1; i < m_Faces.size(); ++i)
        if (m_Faces[i].path == path && m_Faces[i].index == faceIndex)
            return static_cast<int>(i);
    m_Faces.push_back({path, faceIndex, false});
    return static_cast<int>(m_Faces.size() - 1);
}

// The character takes bits 0 to 20, bold bit 21, the size bits 22 to 31 and the face the bits from
// 32. Face 2, size 36, bold, 'A' gives 0x209200041. Ten bits hold sizes up to 1023, so
// MaxPixelSize must not exceed that or two sizes would share a key.
std::uint64_t GlyphCache::Key(int faceId, int pixelSize, bool bold, char32_t character)
{
    return (static_cast<std::uint64_t>(faceId & 0xFFFF) << 32) | (static_cast<std::uint64_t>(pixelSize & 0x3FF) << 22)
        | (static_cast<std::uint64_t>(bold ? 1 : 0) << 21) | static_cast<std::uint64_t>(character & 0x1FFFFF);
}

TTF_Font* GlyphCache::Open(int faceId, int pixelSize, bool bold)
{
    if (!m_TtfReady || faceId <= 0 || static_cast<size_t>(faceId) >= m_Faces.size())
        return nullptr;
    // An open font serves all characters of its face, size and style, so the character part is 0.
    const std::uint64_t key = Key(faceId, pixelSize, bold, 0);
    if (auto it = m_Open.find(key); it != m_Open.end())
        return it->second;
    Face& face = m_Faces[static_cast<size_t>(faceId)];
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    if (!font && !face.reported) {
        face.reported = true;
        Logger::Error("Could not open the font " + face.path + ": " + TTF_GetError() + "; no glyphs come from it");
    }
    if (font) {
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null font is stored too, so a file that fails is not opened again for every character.
    m_Open.emplace(key, font);
    return font;
}

FaceMetrics GlyphCache::Metrics(int faceId, int pixelSize, bool bold)
{
    TTF_Font* font = Open(faceId, ClampSize(pixelSize), bold);
    if (!font)
        return {};
    // SDL_ttf gives the descent as a negative number below the baseline; here it becomes a
    // positive depth.
    return {true, TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int GlyphCache::Kerning(int faceId, int pixelSize, bool bold, char32_t previous, char32_t character)
{
    TTF_Font* font = Open(faceId, ClampSize(pixelSize), bold);
    if (!font || !previous)
        return 0;
    const int k = TTF_GetFontKerningSizeGlyphs32(font, previous, character);
    // A pull to the left larger than the font size counts as no kerning: at 36 px, -40 gives 0 and
    // -3 stays.
    return k < 0 && k < -pixelSize ? 0 : k;
}

const Glyph& GlyphCache::Get(int faceId, int pixelSize, bool bold, char32_t character)
{
    pixelSize = ClampSize(pixelSize);
    const std::uint64_t key = Key(faceId, pixelSize, bold, character);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end())
        return it->second;
    Glyph glyph;
    if (TTF_Font* font = Open(faceId, pixelSize, bold))
        glyph = Render(font, character);
    // An empty glyph is kept as well, so a character the font lacks is looked up once.
    return m_Glyphs.emplace(key, glyph).first->second;
}

Glyph GlyphCache::Render(TTF_Font* font, char32_t character)
{
    Glyph g;
    if (!TTF_GlyphIsProvided32(font, character))
        return g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return g;
    // Set before rendering, so a character without ink, such as a space, still counts as provided
    // and moves the text on.
    g.provided = true;
    g.advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return g;
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888 ? rendered
                                                                              : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(rendered);
        return g;
    }
    // The rendered cell is a line high with the baseline at the ascent; keep only the inked part.
    int left = argb->w, right = -1, top = argb->h, bottom = -1;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    SDL_UnlockSurface(argb);
    // Without an inked pixel the bounds stay crossed, with right at -1, and no room on a page is
    // taken.
    if (right >= left && bottom >= top) {
        const int w = right - left + 1, h = bottom - top + 1;
        int page = 0, px = 0, py = 0;
        if (Place(w, h, page, px, py)) {
            Page& p = m_Pages[static_cast<size_t>(page)];
            SDL_Rect src{left, top, w, h};
            SDL_Rect dst{px, py, w, h};
            // Copies the pixels with their alpha; the default blending would mix them into the
            // page instead.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(argb, &src, p.surface, &dst);
            RuntimeTextures::Touch(p.texture);
            const float size = static_cast<float>(PageSize);
            g.texture = p.texture;
            g.u0 = static_cast<float>(px) / size;
            g.u1 = static_cast<float>(px + w) / size;
            // The v axis is flipped: v1 belongs to the top row and v0 to the bottom. A glyph 20 px
            // high at py 40 gets 40 / size and 60 / size.
            g.v1 = static_cast<float>(py) / size;
            g.v0 = static_cast<float>(py + h) / size;
            g.width = w;
            g.height = h;
            // SDL2_ttf starts the cell at the glyph's left bearing when that is negative.
            g.offsetX = left + std::min(0, minX);
            // Height of the ink's top above the baseline: an ascent of 30 and a first inked row of
            // 8 give 22.
            g.offsetY = TTF_FontAscent(font) - top;
        }
    }
    if (argb != rendered)
        SDL_FreeSurface(argb);
    SDL_FreeSurface(rendered);
    return g;
}

// Fills a page in rows from left to right, each as high as its tallest glyph. Widths 20 and 30
// land at x 0 and 21, and the next at 52. Only the newest page is tried, so gaps in older ones
// stay empty.
bool GlyphCache::Place(int width, int height, int& page, int& x, int& y)
{
    // Refused up front, since no fresh page could hold it either.
    if (width + Padding > PageSize || height + Padding > PageSize)
        return false;
    auto fits = [&](Page& p) {
        if (p.cursorX + width + Padding > PageSize) {
            p.shelfY += p.shelfHeight;
            p.cursorX = 0;
            p.shelfHeight = 0;
        }
        if (p.shelfY + height + Padding > PageSize)
            return false;
        x = p.cursorX;
        y = p.shelfY;
        p.cursorX += width + Padding;
        p.shelfHeight = std::max(p.shelfHeight, height + Padding);
        return true;
    };
    if (!m_Pages.empty() && fits(m_Pages.back())) {
        page = static_cast<int>(m_Pages.size() - 1);
        return true;
    }
    Page fresh;
    fresh.surface = SDL_CreateRGBSurfaceWithFormat(0, PageSize, PageSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!fresh.surface) {
        Logger::Error(std::string("No room for another glyph page: ") + SDL_GetError());
        return false;
    }
    // Transparent white has the same colour as the glyphs, so sampling at an edge changes only the
    // alpha.
    SDL_FillRect(fresh.surface, nullptr, 0x00FFFFFFu);
    // The counter goes on after Clear, so a new page does not reuse the name of a released one.
    fresh.texture = RuntimeTextures::Create("glyphs/" + std::to_string(m_PagesMade++));
    RuntimeTextures::SetPixels(fresh.texture, fresh.surface);
    m_Pages.push_back(fresh);
    page = static_cast<int>(m_Pages.size() - 1);
    // Fits on an empty page, as the size was checked at the top.
    return fits(m_Pages.back());
}

bool GlyphCache::ReportMissing(char32_t character, std::string_view where)
{
    // The insert fails for a character already reported, so each is logged once until Clear,
    // whatever the place.
    if (!m_ReportedMissing.insert(character).second)
        return false;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    Logger::Warning(std::string("No font has the character ") + code + " (" + std::string(where) + "); a replacement is drawn");
    return true;
}

} // namespace engine::ui
