#pragma once
// Lays a label's text out into glyph quads: rich-text tags (<b>, <color=#RRGGBB[AA]> or a colour name,
// <size=N> in canvas units or <size=N%>, each closed by its </...>; anything else between < and > is text),
// each character from the label's font or the first fallback font that has it (else a replacement box and one
// log line), kerning, line breaks at spaces and between CJK characters when wrapping, and alignment in the
// box. Glyphs are made at the canvas's pixel size, so text stays sharp at any scale.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine::ui {

class Font;

struct GlyphQuad {
    int texture = 0;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    float x = 0, y = 0, width = 0, height = 0; // canvas units from the box's top-left corner, y down
    float pixelWidth = 0, pixelHeight = 0;     // the bitmap's size, drawn one to one
    Color color;
    bool ownColor = false; // from a <color> tag: it takes the place of the label's colour
};

struct TextSettings {
    const Font* font = nullptr;
    float fontSize = 36.0f;           // canvas units
    float scale = 1.0f;               // screen pixels per canvas unit
    Color color;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;         // times the font's line height
    Vec2 box;                         // canvas units: the width wraps and aligns, the height aligns
    std::string_view where;           // names the label in a missing-character line
};

class TextLayout {
public:
    // The size the text takes in canvas units; the quads go to out when it is given (cleared first).
    static Vec2 Build(std::string_view text, const TextSettings& settings, std::vector<GlyphQuad>* out);
    // The characters of a text without its tags, decoded (for tests and tools).
    static std::u32string Plain(std::string_view text, bool richText);
    static constexpr char32_t Replacement = 0x25A1; // WHITE SQUARE
};

} // namespace engine::ui
