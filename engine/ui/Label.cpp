/*
 * Turns a text into glyph quads and draws them. UpdateLayout and PreferredSize each collect what
 * their result depends on in an Inputs value and do the work again only when it differs from the
 * stored one. Draw uses the quads from the last UpdateLayout, so a new text shows only after that
 * has run.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/FontFallbacks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

Label::Label() { m_Glyphs.reserve(32); }

void Label::Validate(assets::FieldReader& reader)
{
    if (!(FontSize > 0.0f)) {
        reader.Error(reader.FieldPath("FontSize"), "must be above 0, 36 is used");
        FontSize = 36.0f;
    }
    if (!(LineSpacing > 0.0f)) {
        reader.Error(reader.FieldPath("LineSpacing"), "must be above 0, 1 is used");
        LineSpacing = 1.0f;
    }
    // Inputs sees the text only through this count, so raising it forces a new layout and
    // measurement.
    ++m_TextVersion;
}

void Label::SetText(std::string_view text)
{
    if (text == m_Text)
        return;
    m_Text.assign(text);
    ++m_TextVersion;
}

Label::Inputs Label::Current(Vec2 box, float scale) const
{
    // The size limits stay 0 while AutoSize is off, so changing them then costs no layout; the
    // fallback version makes a change of fallback fonts rebuild the text.
    Inputs in{m_TextVersion, m_Font, FontSize, scale, LineSpacing, false, 0.0f, 0.0f, box, TextAlignment, Wrap, RichText, FontFallbacks::Version()};
    if (AutoSize) {
        in.autoSize = true;
        in.minSize = FontSizeMin;
        in.maxSize = FontSizeMax;
    }
    return in;
}

TextSettings Label::SettingsFor(const Inputs& in) const
{
    TextSettings s;
    s.font = in.font;
    s.fontSize = in.fontSize;
    s.scale = in.scale;
    s.alignment = in.alignment;
    s.wrap = in.wrap;
    s.richText = in.rich;
    s.lineSpacing = in.lineSpacing;
    s.box = in.box;
    s.where = m_Where;
    return s;
}

void Label::UpdateLayout()
{
    const RectTransform* r = Rectangle();
    const Rect rect = GetRect();
    const Inputs in = Current({rect.width, rect.height}, r ? r->CanvasScale() : 1.0f);
    if (in == m_Laid)
        return;
    if (m_Where.empty())
        m_Where = "label \"" + Owner().Name() + "\"";
    TextSettings s = SettingsFor(in);
    // Laid out in white because Draw applies the label's colour, which lets colour and tint change
    // without a new layout.
    s.color = {1, 1, 1, 1};
    if (in.autoSize) {
        const float lo = std::max(1.0f, std::min(in.minSize, in.maxSize));
        float size = std::floor(std::max(in.minSize, in.maxSize));
        // Tries whole sizes downwards, measuring without producing glyphs. With limits 18 and 40
        // it tests 40, 39 and so on to 19, then takes 18 untested, even if the text does not fit.
        for (; size > lo; size -= 1.0f) {
            s.fontSize = size;
            const Vec2 need = TextLayout::Build(m_Text, s, nullptr);
            if (need.x <= in.box.x + 0.01f && need.y <= in.box.y + 0.01f)
                break;
        }
        // Stepping down can pass a fractional limit: with 10.5 the loop goes from 11 to 10, and
        // this brings it back to 10.5.
        s.fontSize = std::max(size, lo);
    }
    m_LaidSize = s.fontSize;
    TextLayout::Build(m_Text, s, &m_Glyphs);
    m_Laid = in;
    ++m_LayoutCount;
}

Vec2 Label::PreferredSize() const
{
    const RectTransform* r = Rectangle();
    const Rect rect = GetRect();
    // The preferred width is the text on one line; the preferred height wraps at the current width.
    const Inputs in = Current({rect.width, rect.height}, r ? r->CanvasScale() : 1.0f);
    if (in == m_Measured)
        return m_Preferred;
    // Measures at FontSize even when AutoSize is on, so the preferred size does not follow the
    // fitted size.
    TextSettings s = SettingsFor(in);
    s.wrap = false;
    const float width = TextLayout::Build(m_Text, s, nullptr).x;
    s.wrap = Wrap;
    const float height = TextLayout::Build(m_Text, s, nullptr).y;
    m_Preferred = {std::ceil(width), std::ceil(height)};
    m_Measured = in;
    return m_Preferred;
}

void Label::Draw(const UiDrawContext& context) const
{
    const Rect rect = GetRect();
    const Color tint = DrawnColor();
    // Whole pixels at the glyph's own pixel size: the bitmap is drawn one to one.
    const auto whole = [](float v) { return static_cast<float>(static_cast<long>(v < 0.0f ? v - 0.5f : v + 0.5f)); };
    for (const GlyphQuad& g : m_Glyphs) {
        // g.y counts down from the rectangle's top, while canvas y grows upwards.
        const Vec2 topLeft = context.ToPixels({rect.x + g.x, rect.y + rect.height - g.y});
        // Only the corner is rounded, halves away from zero (2.5 to 3, -2.5 to -3); the bitmap's
        // size is then added unchanged.
        const float x0 = whole(topLeft.x), y0 = whole(topLeft.y);
        const float w = g.pixelWidth, h = g.pixelHeight;
        ScreenQuad q;
        q.corners[0] = {x0, y0 + h};
        q.corners[1] = {x0 + w, y0 + h};
        q.corners[2] = {x0 + w, y0};
        q.corners[3] = {x0, y0};
        q.u0 = g.u0;
        q.u1 = g.u1;
        q.v0 = g.v0;
        q.v1 = g.v1;
        // A glyph with its own colour ignores the label's red, green and blue but still takes the
        // tint and the label's alpha, so it fades along with the rest.
        const Color c = g.ownColor ? Color{g.color.r * Tint().r, g.color.g * Tint().g, g.color.b * Tint().b, g.color.a * tint.a} : tint;
        q.color = {c.r, c.g, c.b, c.a * context.alpha};
        if (q.color.a > 0.0f)
            context.backend->DrawQuad(g.texture, q);
    }
}

} // namespace engine::ui
