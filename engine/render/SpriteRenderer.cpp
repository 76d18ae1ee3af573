/*
 * Turns one sprite into screen quads. Size picks the world size and LocalRect places it around the
 * pivot; Bounds and Draw both start from that rectangle. Draw works from back to front: the
 * outline first, then a placeholder rectangle, one textured quad or up to three side-by-side
 * slices. EmitQuad takes each of them through the object's transform and the view.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderView.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// One quad of the sprite: a local rectangle and the part of the picture it shows.
void EmitQuad(const SceneObject& owner, const RenderView& view, RenderBackend& backend, int texture, Vec2 min, Vec2 max, float u0,
              float u1, float v0, float v1, Color color)
{
    ScreenQuad q;
    q.corners[0] = view.ToPixels(owner.TransformPoint({min.x, min.y}));
    q.corners[1] = view.ToPixels(owner.TransformPoint({max.x, min.y}));
    q.corners[2] = view.ToPixels(owner.TransformPoint({max.x, max.y}));
    q.corners[3] = view.ToPixels(owner.TransformPoint({min.x, max.y}));
    q.u0 = u0;
    q.u1 = u1;
    q.v0 = v0;
    q.v1 = v1;
    q.color = color;
    backend.DrawQuad(texture, q);
}
} // namespace

Vec2 SpriteRenderer::Size() const
{
    // Without a sprite m_Size is used in either mode, so Bounds still has a rectangle although
    // Draw emits nothing.
    if (m_DrawMode == SpriteDrawMode::Sliced || !m_Sprite)
        return m_Size;
    return m_Sprite->Size();
}

void SpriteRenderer::SetMaterialFloat(std::string_view name, float value)
{
    // Overwriting a match keeps each name in the list once, so GetMaterialFloat can stop at its
    // first hit.
    for (auto& [key, v] : m_MaterialFloats)
        if (key == name) {
            v = value;
            return;
        }
    m_MaterialFloats.emplace_back(std::string(name), value);
}

float SpriteRenderer::GetMaterialFloat(std::string_view name, float fallback) const
{
    for (const auto& [key, v] : m_MaterialFloats)
        if (key == name)
            return v;
    return fallback;
}

void SpriteRenderer::LocalRect(Vec2& min, Vec2& max) const
{
    const Vec2 size = Size();
    const Vec2 pivot = m_Sprite ? m_Sprite->Pivot : Vec2{0.5f, 0.5f};
    // A 2 x 1 sprite with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    min = {-pivot.x * size.x, -pivot.y * size.y};
    max = {min.x + size.x, min.y + size.y};
}

Rect SpriteRenderer::Bounds() const
{
    Vec2 min, max;
    LocalRect(min, max);
    return Owner().TransformRect(min, max);
}

void SpriteRenderer::Draw(const RenderView& view, RenderBackend& backend) const
{
    // Leaving here drops the outline too, so a fully faded sprite leaves no border behind.
    if (!m_Sprite || m_Color.a <= 0.0f)
        return;
    const SceneObject& owner = Owner();
    Vec2 min, max;
    LocalRect(min, max);
    const float outline = GetMaterialFloat("Outline");
    if (outline > 0.0f) {
        // The outline is given in pixels: 2 at 0.05 world units per pixel grows each side by 0.1.
        // It is drawn first, so the sprite covers its middle.
        const float grow = outline * view.WorldPerPixel();
        EmitQuad(owner, view, backend, 0, {min.x - grow, min.y - grow}, {max.x + grow, max.y + grow}, 0, 1, 1, 0,
                 {OutlineColor.r, OutlineColor.g, OutlineColor.b, OutlineColor.a * m_Color.a});
    }
    const int texture = m_Sprite->TextureId();
    // A sprite can have an id whose picture this back end does not hold; it gets the placeholder
    // as well.
    if (texture == 0 || !backend.HasTexture(texture)) {
        EmitQuad(owner, view, backend, 0, min, max, 0, 1, 1, 0, Multiply(m_Sprite->PlaceholderColor, m_Color));
        return;
    }
    float u0 = 0.0f, u1 = 1.0f, v0 = 1.0f, v1 = 0.0f;
    if (FlipX)
        std::swap(u0, u1);
    if (FlipY)
        std::swap(v0, v1);
    // The width test also keeps the division by px further down from dividing by zero.
    if (m_DrawMode != SpriteDrawMode::Sliced || (m_Sprite->Border.x == 0 && m_Sprite->Border.y == 0) || m_Sprite->PixelSize.x <= 0) {
        EmitQuad(owner, view, backend, texture, min, max, u0, u1, v0, v1, m_Color);
        return;
    }
    // Sliced: the side borders keep their world width (shrunk together when the width is too small for them).
    const float width = max.x - min.x;
    float left = static_cast<float>(m_Sprite->Border.x) * m_Sprite->UnitsPerPixel();
    float right = static_cast<float>(m_Sprite->Border.y) * m_Sprite->UnitsPerPixel();
    // Borders of 0.5 and 0.25 on a width of 0.6 give k = 0.8, so they become 0.4 and 0.2 and leave
    // no room for the middle.
    if (left + right > width && left + right > 0.0f) {
        const float k = width / (left + right);
        left *= k;
        right *= k;
    }
    const float px = static_cast<float>(m_Sprite->PixelSize.x);
    // These come from the unshrunk borders, so a narrow sprite squeezes its borders instead of
    // cropping them. Borders of 8 and 8 on 32 px give 0.25 and 0.75.
    float ul = static_cast<float>(m_Sprite->Border.x) / px, ur = 1.0f - static_cast<float>(m_Sprite->Border.y) / px;
    float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    float us[4] = {0.0f, ul, ur, 1.0f};
    if (FlipX) {
        // Mirror the slices: the right border of the picture lands on the left.
        for (float& u : us)
            u = 1.0f - u;
        xs[1] = min.x + right;
        xs[2] = max.x - left;
    }
    // A slice without width is left out, such as a side whose border is 0.
    for (int i = 0; i < 3; ++i)
        if (xs[i + 1] > xs[i])
            EmitQuad(owner, view, backend, texture, {xs[i], min.y}, {xs[i + 1], max.y}, us[i], us[i + 1], v0, v1, m_Color);
}

} // namespace engine
