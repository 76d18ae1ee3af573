/*
 * Turns a label's string into positioned glyph quads. ForEachCharacter walks the bytes, with
 * ApplyTag updating a Style and DecodeUtf8 yielding characters; Build stores each one as an Item,
 * then resolves glyphs, metrics and kerning, then groups the items into Lines, and last places the
 * quads. Advances, widths and line heights are in pixels throughout, and only the results are
 * divided by the scale to get back to canvas units. Plain shares the same walk, so it takes the
 * same tags out of a text as Build does.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/FontFallbacks.h"
#include "engine/ui/GlyphCache.h"

namespace engine::ui {
namespace {

// Filled in two stages: the walk over the text sets the character, style and sizes, and the
// resolving loop sets the glyph, face, advance and vertical metrics. A newline is an item too,
// with no glyph and no advance.
struct Item {
    char32_t character = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    float size = 0.0f;       // canvas units
    int pixelSize = 0;
    const Glyph* glyph = nullptr;
    int face = 0;
    float advance = 0.0f;    // px, kerning included
    int ascent = 0, lineSkip = 0;
};

// The range is half open, and the newline that ends a line lies at end, outside it.
struct Line {
    size_t begin = 0, end = 0; // items
    float width = 0.0f;        // px, trailing spaces left out
    int ascent = 0, height = 0;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces between words: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

char32_t DecodeUtf8(std::string_view s, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    auto tail = [&](int count, char32_t value, char32_t minimum) -> char32_t {
        // The last continuation byte sits at i + count, so that index must exist. A failed
        // sequence consumes only its first byte, and the byte after it is decoded afresh: E2 41 at
        // the end of the text gives U+FFFD and then 'A'.
        if (i + static_cast<size_t>(count) >= s.size()) {
            ++i;
            return 0xFFFD;
        }
        for (int k = 1; k <= count; ++k) {
            const unsigned char b = byte(i + static_cast<size_t>(k));
            if ((b & 0xC0) != 0x80) {
                ++i;
                return 0xFFFD;
            }
            value = (value << 6) | (b & 0x3F);
        }
        i += static_cast<size_t>(count) + 1;
        // The sequence is well formed and fully consumed here, so an overlong form, a surrogate or
        // a value past U+10FFFF gives a single U+FFFD. C0 80 decodes to 0, which is below the
        // two-byte minimum of 0x80.
        return value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ? 0xFFFD : value;
    };
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0)
        return tail(1, c & 0x1F, 0x80);
    if ((c & 0xF0) == 0xE0)
        return tail(2, c & 0x0F, 0x800);
    if ((c & 0xF8) == 0xF0)
        return tail(3, c & 0x07, 0x10000);
    ++i;
    return 0xFFFD;
}

bool ParseHex(std::string_view h, Color& out)
{
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Every digit is checked before the lambdas below run, because they would compute with the -1
    // of a bad one.
    for (char c : h)
        if (digit(c) < 0)
            return false;
    auto pair = [&](size_t at) { return static_cast<float>(digit(h[at]) * 16 + digit(h[at + 1])) / 255.0f; };
    // Multiplying by 17 doubles the digit: '8' gives 136, which is 0x88, and 'f' gives 255, so
    // #f80 equals #ff8800.
    auto single = [&](size_t at) { return static_cast<float>(digit(h[at]) * 17) / 255.0f; };
    if (h.size() == 3 || h.size() == 4) {
        out = {single(0), single(1), single(2), h.size() == 4 ? single(3) : 1.0f};
        return true;
    }
    if (h.size() == 6 || h.size() == 8) {
        out = {pair(0), pair(2), pair(4), h.size() == 8 ? pair(6) : 1.0f};
        return true;
    }
    return false;
}

bool ParseColor(std::string_view v, Color& out)
{
    if (!v.empty() && v.front() == '#')
        return ParseHex(v.substr(1), out);
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named names[] = {{"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},     {"red", {1, 0, 0, 1}},
                                  {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
                                  {"orange", {1, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    // The match is exact, so "Red" is not a colour name and its tag stays text.
    for (const Named& n : names)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

// The style stacks of the rich-text tags; closing a tag that is not open changes nothing.
struct Style {
    static constexpr int Depth = 16;
    int bold = 0;
    Color colors[Depth];
    int colorCount = 0;
    float sizes[Depth];
    int sizeCount = 0;
};

// Applies the tag that starts at text[i] == '<'; false when it is not a tag we know (then it is text).
bool ApplyTag(std::string_view text, size_t& i, Style& style, float baseSize)
{
    const size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos)
        return false;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    std::string_view value;
    if (const size_t eq = tag.find('='); eq != std::string_view::npos) {
        value = tag.substr(eq + 1);
        tag = tag.substr(0, eq);
        // One matching pair of quotes is removed. The size test keeps a lone quote from counting
        // as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    bool known = true;
    if (tag == "b" && value.empty()) {
        ++style.bold;
    } else if (tag == "/b" && value.empty()) {
        style.bold = std::max(0, style.bold - 1);
    } else if (tag == "color") {
        Color c;
        // Returning before i moves leaves the whole tag to be emitted as text; this covers a bad
        // colour as well as a full stack.
        if (!ParseColor(value, c) || style.colorCount >= Style::Depth)
            return false;
        style.colors[style.colorCount++] = c;
    } else if (tag == "/color" && value.empty()) {
        style.colorCount = std::max(0, style.colorCount - 1);
    } else if (tag == "size") {
        const std::string number(value.substr(0, value.size() - (!value.empty() && value.back() == '%' ? 1 : 0)));
        char* end = nullptr;
        const float n = number.empty() ? 0.0f : std::strtof(number.c_str(), &end);
        // strtof must stop exactly at the end, so "12px" is refused, and !(n > 0) turns away NaN
        // along with zero and negative sizes.
        if (number.empty() || end != number.c_str() + number.size() || !(n > 0.0f) || !std::isfinite(n) || style.sizeCount >= Style::Depth)
            return false;
        const float current = style.sizeCount ? style.sizes[style.sizeCount - 1] : baseSize;
        // A percentage applies to the size in force, not to the label's: with a base of 36,
        // <size=50%> inside <size=50%> gives 18 and then 9.
        style.sizes[style.sizeCount++] = !value.empty() && value.back() == '%' ? current * n / 100.0f : n;
    } else if (tag == "/size" && value.empty()) {
        style.sizeCount = std::max(0, style.sizeCount - 1);
    } else {
        known = false;
    }
    if (known)
        i = close + 1;
    return known;
}

template <class F>
void ForEachCharacter(std::string_view text, bool rich, float baseSize, F&& emit)
{
    Style style;
    size_t i = 0;
    while (i < text.size()) {
        // A refused tag leaves i on its '<', which is then decoded like any other character.
        // DecodeUtf8 moves i by at least one byte, so the loop ends.
        if (rich && text[i] == '<' && ApplyTag(text, i, style, baseSize))
            continue;
        const char32_t c = DecodeUtf8(text, i);
        emit(c, style);
    }
}

// Finds the glyph of a character in the label's font, then the fallbacks; 0 faces: none has it.
const Glyph* Resolve(const TextSettings& s, int pixelSize, bool bold, char32_t c, int& face)
{
    GlyphCache& cache = GlyphCache::Main();
    if (s.font) {
        // face is written before each lookup, so on success it names the face that provided the
        // returned glyph; Build needs that for metrics and kerning.
        face = s.font->FaceId();
        const Glyph& g = cache.Get(face, pixelSize, bold, c);
        if (g.provided)
            return &g;
    }
    for (const Ref<Font>& f : FontFallbacks::List()) {
        if (const Font* font = f.Get()) {
            face = font->FaceId();
            const Glyph& g = cache.Get(face, pixelSize, bold, c);
            if (g.provided)
                return &g;
        }
    }
    face = 0;
    return nullptr;
}

} // namespace

std::u32string TextLayout::Plain(std::string_view text, bool richText)
{
    std::u32string out;
    // The base size only feeds the size stack, which is ignored here, so 1 serves. Control
    // characters are kept, unlike in Build.
    ForEachCharacter(text, richText, 1.0f, [&](char32_t c, const Style&) { out.push_back(c); });
    return out;
}

Vec2 TextLayout::Build(std::string_view text, const TextSettings& s, std::vector<GlyphQuad>* out)
{
    if (out)
        out->clear();
    // The scale is a divisor further down, so zero or a negative value becomes 1.
    const float scale = s.scale > 0.0f ? s.scale : 1.0f;
    // Scratch kept between calls: laying out a changed label allocates only while its text grows.
    static thread_local std::vector<Item> items;
    static thread_local std::vector<Line> lines;
    items.clear();
    lines.clear();

    GlyphCache& cache = GlyphCache::Main();
    const int primaryFace = s.font ? s.font->FaceId() : 0;
    ForEachCharacter(text, s.richText, s.fontSize, [&](char32_t c, const Style& style) {
        // Other control characters are dropped, so a "\r\n" pair breaks the line once.
        if (c < 0x20 && c != U'\n' && c != U'\t')
            return;
        Item it;
        it.character = c == U'\t' ? U' ' : c;
        it.bold = style.bold > 0;
        it.hasColor = style.colorCount > 0;
        if (it.hasColor)
            it.color = style.colors[style.colorCount - 1];
        it.size = style.sizeCount ? style.sizes[style.sizeCount - 1] : s.fontSize;
        // Glyphs exist in whole pixel sizes of at least 1: size 25 at scale 1.5 is 37.5 and
        // becomes 38, while 0.3 at scale 1 rounds to 0 and is raised to 1.
        it.pixelSize = std::max(1, static_cast<int>(std::lround(it.size * scale)));
        items.push_back(it);
    });

    // Points into items, which stays valid because this loop adds none. It is null after a newline
    // or an item without a glyph, so no kerning reaches across either.
    Item* previous = nullptr;
    for (Item& it : items) {
        FaceMetrics m = cache.Metrics(primaryFace, it.pixelSize, it.bold);
        // A newline keeps the metrics of its own size, which an empty line takes its height from.
        if (it.character == U'\n') {
            it.ascent = m.ascent;
            it.lineSkip = m.lineSkip;
            previous = nullptr;
            continue;
        }
        int face = 0;
        const Glyph* g = Resolve(s, it.pixelSize, it.bold, it.character, face);
        if (!g) {
            cache.ReportMissing(it.character, s.where);
            g = Resolve(s, it.pixelSize, it.bold, Replacement, face);
            if (!g)
                g = Resolve(s, it.pixelSize, it.bold, U'?', face);
        }
        it.glyph = g;
        it.face = face;
        if (face != primaryFace || !m.ok)
            m = cache.Metrics(face, it.pixelSize, it.bold);
        it.ascent = m.ascent;
        it.lineSkip = m.lineSkip;
        it.advance = g ? static_cast<float>(g->advance) : 0.0f;
        // A pair's kerning moves the second glyph: it belongs to the pen step after the first.
        if (previous && previous->face == face && previous->pixelSize == it.pixelSize && previous->bold == it.bold && g)
            previous->advance += static_cast<float>(cache.Kerning(face, it.pixelSize, it.bold, previous->character, it.character));
        previous = g ? &it : nullptr;
    }

    // Lines: greedy, breaking after the last space or between CJK characters when the next glyph overflows;
    // a word wider than the line breaks where it overflows.
    const float limit = s.wrap && s.box.x > 0.0f ? s.box.x * scale : -1.0f;
    Line line;
    float x = 0.0f;
    size_t breakAt = 0; // the line may end before this item; 0 or the line's start: no such place yet
    // Moves the pen past an item and notes whether the line may end right after it. Looking at the
    // next item allows a break in front of a CJK character that follows a Latin word.
    auto pass = [&](size_t k) {
        x += items[k].advance;
        const char32_t c = items[k].character;
        if (IsSpace(c) || BreaksAnywhere(c) || (k + 1 < items.size() && BreaksAnywhere(items[k + 1].character)))
            breakAt = k + 1;
    };
    // Closes the current line and resets the pen and break place for the next one. The width is
    // stored only at non-space items: advances 10, space 4, 12, space 4 give 26, not 30.
    auto finish = [&](size_t end, size_t next) {
        line.end = end;
        float w = 0.0f;
        line.width = 0.0f;
        for (size_t k = line.begin; k < line.end; ++k) {
            w += items[k].advance;
            if (!IsSpace(items[k].character))
                line.width = w;
        }
        lines.push_back(line);
        line = Line{};
        line.begin = next;
        breakAt = 0;
        x = 0.0f;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.character == U'\n') {
            finish(i, i + 1);
            continue;
        }
        // Requiring i > line.begin puts at least one item on a line, so a glyph wider than the box
        // cannot cause endless empty lines. A space never wraps; it may run past the edge.
        if (limit > 0.0f && x + it.advance > limit && i > line.begin && !IsSpace(it.character)) {
            // With a limit of 45 and advances of 10, "ab cde" overflows at 'd' (40 + 10) with
            // breakAt at 3. The first line is items 0 to 2, 20 wide without its space, and 'c'
            // opens the next.
            const size_t cut = breakAt > line.begin ? breakAt : i;
            size_t next = cut;
            while (next < i && IsSpace(items[next].character))
                ++next;
            finish(cut, next);
            // finish set x to 0, so the items carried over to the new line are passed again to
            // restore the pen before item i is added.
            for (size_t k = next; k < i; ++k)
                pass(k);
        }
        pass(i);
    }
    // Runs even without items, so an empty text is one line high, and a text ending in a newline
    // gets an empty last line.
    finish(items.size(), items.size());

    // Vertical metrics: the tallest size on each line; an empty line keeps the label's own size.
    const FaceMetrics base = cache.Metrics(primaryFace, std::max(1, static_cast<int>(std::lround(s.fontSize * scale))), false);
    float total = 0.0f, widest = 0.0f;
    for (Line& l : lines) {
        l.ascent = 0;
        l.height = 0;
        for (size_t k = l.begin; k < l.end; ++k) {
            l.ascent = std::max(l.ascent, items[k].ascent);
            l.height = std::max(l.height, items[k].lineSkip);
        }
        if (l.end == l.begin || l.height == 0) {
            // For an empty line, items[l.end] is the newline that closed it, so one inside a
            // <size> tag sets that size. The last line has no such item and uses base.
            const Item* nl = l.end < items.size() ? &items[l.end] : nullptr;
            l.ascent = nl && nl->lineSkip ? nl->ascent : base.ascent;
            l.height = nl && nl->lineSkip ? nl->lineSkip : base.lineSkip;
        }
        total += static_cast<float>(l.height) * s.lineSpacing;
        widest = std::max(widest, l.width);
    }
    const Vec2 size{widest / scale, total / scale};
    if (!out)
        return size;

    const float boxW = s.box.x * scale, boxH = s.box.y * scale;
    // The free height is shared out by the alignment. For text taller than the box it is negative,
    // so any fraction above zero moves the first line above the top edge.
    float top = (boxH - total) * VerticalFraction(s.alignment);
    for (const Line& l : lines) {
        float pen = (boxW - l.width) * HorizontalFraction(s.alignment);
        const float baseline = top + static_cast<float>(l.ascent);
        for (size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            // An item without a texture adds no quad but still moves the pen below.
            if (it.glyph && it.glyph->texture) {
                GlyphQuad q;
                q.texture = it.glyph->texture;
                q.u0 = it.glyph->u0;
                q.u1 = it.glyph->u1;
                q.v0 = it.glyph->v0;
                q.v1 = it.glyph->v1;
                q.x = (pen + static_cast<float>(it.glyph->offsetX)) / scale;
                // y runs down while offsetY counts up from the baseline to the bitmap's top, hence
                // the subtraction.
                q.y = (baseline - static_cast<float>(it.glyph->offsetY)) / scale;
                q.width = static_cast<float>(it.glyph->width) / scale;
                q.height = static_cast<float>(it.glyph->height) / scale;
                q.pixelWidth = static_cast<float>(it.glyph->width);
                q.pixelHeight = static_cast<float>(it.glyph->height);
                q.color = it.hasColor ? it.color : s.color;
                q.ownColor = it.hasColor;
                out->push_back(q);
            }
            pen += it.advance;
        }
        top += static_cast<float>(l.height) * s.lineSpacing;
    }
    return size;
}

} // namespace engine::ui
