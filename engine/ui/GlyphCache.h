#pragma once
// Glyphs rendered once per face, pixel size and weight into atlas pages, runtime textures of 1024 x 1024 that
// every label shares. A face is a font file and a face index; the cache opens it with SDL2_ttf at each size
// asked for. Bold is the face's own synthetic bold. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

struct Glyph {
    bool provided = false;          // the face has the character
    int texture = 0;                // atlas page; 0 for a glyph without pixels (a space)
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0; // left, right, bottom, top in the page
    int width = 0, height = 0;      // px of the bitmap
    int offsetX = 0;                // px from the pen to the bitmap's left edge
    int offsetY = 0;                // px from the baseline up to the bitmap's top edge
    int advance = 0;                // px the pen moves on
};

struct FaceMetrics {
    bool ok = false; // the face could be opened
    int ascent = 0;  // px above the baseline
    int descent = 0; // px below the baseline (positive)
    int lineSkip = 0; // px from one baseline to the next
};

class GlyphCache {
public:
    static constexpr int PageSize = 1024; // px
    static constexpr int MaxPixelSize = 512;

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    static GlyphCache& Main();

    // A small number for a face; the same file and index always give the same one. Empty path: 0, no face.
    int FaceIdFor(const std::string& path, int faceIndex);
    const Glyph& Get(int faceId, int pixelSize, bool bold, char32_t character);
    FaceMetrics Metrics(int faceId, int pixelSize, bool bold);
    int Kerning(int faceId, int pixelSize, bool bold, char32_t previous, char32_t character);
    // Logs one line per character no font has, the first time only; true when this call logged.
    bool ReportMissing(char32_t character, std::string_view where);

    size_t PageCount() const { return m_Pages.size(); }
    size_t GlyphCount() const { return m_Glyphs.size(); }
    int PageTexture(size_t page) const { return page < m_Pages.size() ? m_Pages[page].texture : 0; }
    // Drops every glyph, page and open face (tests).
    void Clear();

private:
    struct Face {
        std::string path;
        int index = 0;
        bool reported = false; // a failure to open it was logged
    };
    struct Page {
        SDL_Surface* surface = nullptr;
        int texture = 0;
        int cursorX = 0, shelfY = 0, shelfHeight = 0;
    };

    TTF_Font* Open(int faceId, int pixelSize, bool bold);
    Glyph Render(TTF_Font* font, char32_t character);
    bool Place(int width, int height, int& page, int& x, int& y);
    static std::uint64_t Key(int faceId, int pixelSize, bool bold, char32_t character);

    std::vector<Face> m_Faces{Face{}}; // 0 is no face
    std::unordered_map<std::uint64_t, TTF_Font*> m_Open;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    std::vector<Page> m_Pages;
    std::unordered_set<char32_t> m_ReportedMissing;
    int m_PagesMade = 0;
    bool m_TtfReady = false;
};

} // namespace engine::ui
