/*
 * Draws a sprite or a plain colour as one or more textured rectangles. Draw settles the texture
 * and colour once and then hands them on according to Type. The fill fraction is kept within 0..1
 * by both Validate and SetFillAmount, which lets DrawFilled use it directly as a share of the
 * rectangle and of the texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

void Image::Validate(assets::FieldReader& reader)
{
    // The range test is negated so that NaN, which fails every comparison, is replaced as well;
    // the multiplier's test below does the same.
    if (!(m_FillAmount >= 0.0f && m_FillAmount <= 1.0f)) {
        reader.Error(reader.FieldPath("FillAmount"), "must lie in 0..1, 1 is used");
        m_FillAmount = 1.0f;
    }
    if (FillOrigin != 0 && FillOrigin != 1) {
        reader.Error(reader.FieldPath("FillOrigin"), "must be 0 or 1, 0 is used");
        FillOrigin = 0;
    }
    if (!(PixelsPerUnitMultiplier > 0.0f)) {
        reader.Error(reader.FieldPath("PixelsPerUnitMultiplier"), "must be above 0, 1 is used");
        PixelsPerUnitMultiplier = 1.0f;
    }
}

Vec2 Image::PreferredSize() const
{
    if (!m_Sprite)
        return {};
    return {static_cast<float>(m_Sprite->PixelSize.x), static_cast<float>(m_Sprite->PixelSize.y)};
}

void Image::Draw(const UiDrawContext& context) const
{
    const Rect r = GetRect();
    Color c = DrawnColor();
    int texture = 0;
    if (m_Sprite) {
        texture = m_Sprite->TextureId();
        if (texture == 0) {
            // The placeholder is multiplied in rather than replacing the colour, so tint and
            // fading still work without a picture.
            const Color p = m_Sprite->PlaceholderColor;
            c = {c.r * p.r, c.g * p.g, c.b * p.b, c.a * p.a};
        }
    }
    switch (Type) {
    case ImageType::Sliced:
        DrawSliced(context, r, texture, c);
        return;
    case ImageType::Filled:
        DrawFilled(context, r, texture, c);
        return;
    case ImageType::Simple:
        context.DrawRect(texture, r, c);
        return;
    }
}

void Image::DrawSliced(const UiDrawContext& context, const Rect& r, int texture, Color c) const
{
    // Without a picture there are no borders to cut, and a zero PixelSize would be a divisor
    // below.
    if (!m_Sprite || texture == 0 || m_Sprite->PixelSize.x <= 0 || m_Sprite->PixelSize.y <= 0) {
        context.DrawRect(texture, r, c);
        return;
    }
    const float pw = static_cast<float>(m_Sprite->PixelSize.x), ph = static_cast<float>(m_Sprite->PixelSize.y);
    // Borders in canvas units, shrunk together where the rectangle is smaller than they are.
    float left = static_cast<float>(m_Sprite->Border.x) * PixelsPerUnitMultiplier;
    float right = static_cast<float>(m_Sprite->Border.y) * PixelsPerUnitMultiplier;
    float bottom = static_cast<float>(m_Sprite->VerticalBorder.x) * PixelsPerUnitMultiplier;
    float top = static_cast<float>(m_Sprite->VerticalBorder.y) * PixelsPerUnitMultiplier;
    if (left + right > r.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column is 0 wide instead of negative.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Texture cuts use the unscaled borders, so a shrunk or multiplied border still shows its
    // whole strip: 16 px of a 64 px sprite ends at u = 0.25.
    const float us[4] = {0.0f, static_cast<float>(m_Sprite->Border.x) / pw, 1.0f - static_cast<float>(m_Sprite->Border.y) / pw, 1.0f};
    // Texture rows grow downward: v of the bottom edge is 1.
    const float vs[4] = {1.0f, 1.0f - static_cast<float>(m_Sprite->VerticalBorder.x) / ph, static_cast<float>(m_Sprite->VerticalBorder.y) / ph, 0.0f};
    // Rows run from the bottom and columns from the left, matching the order of ys, vs, xs and us.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            context.DrawRect(texture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, c, us[i], us[i + 1], vs[j], vs[j + 1]);
}

void Image::DrawFilled(const UiDrawContext& context, const Rect& r, int texture, Color c) const
{
    const float f = m_FillAmount;
    if (f <= 0.0f)
        return;
    Rect part = r;
    float u0 = 0.0f, u1 = 1.0f, v0 = 1.0f, v1 = 0.0f;
    if (Method == FillMethod::Horizontal) {
        // Rectangle and texture are cut by the same fraction, so the picture is uncovered rather
        // than squeezed. At 0.25 from the right, a width of 200 gives a part 50 wide, 150 in from
        // the left, with u from 0.75 to 1.
        part.width = r.width * f;
        if (FillOrigin == 1) {
            part.x = r.x + r.width - part.width;
            u0 = 1.0f - f;
        } else {
            u1 = f;
        }
    } else {
        part.height = r.height * f;
        if (FillOrigin == 1) {
            part.y = r.y + r.height - part.height;
            // With v = 0 at the top, a quarter filled from the top spans v 0.25 to 0; from the
            // bottom it spans 1 to 0.75.
            v0 = f;
        } else {
            v1 = 1.0f - f;
        }
    }
    context.DrawRect(texture, part, c, u0, u1, v0, v1);
}

} // namespace engine::ui
