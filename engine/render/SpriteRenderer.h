#pragma once
// Draws one sprite at its object's transform: tinted by a colour (alpha included), optionally flipped, and
// either at the sprite's own size or sliced to a width of its own with the side borders kept. A material
// float "Outline" above 0 draws a border of that many pixels in OutlineColor behind the sprite.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced };

namespace assets {
template <>
struct EnumNames<SpriteDrawMode> {
    static constexpr std::array<std::string_view, 2> Names{"Simple", "Sliced"};
};
} // namespace assets

class SpriteRenderer : public Renderer, public assets::Describable {
public:
    DURN_DESCRIBABLE(SpriteRenderer)

    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : m_Sprite(sprite) {}

    const Sprite* GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite* sprite) { m_Sprite = sprite; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    bool FlipX = false;
    bool FlipY = false;

    SpriteDrawMode DrawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    // The drawn size in world units when sliced (the sprite's own size when simple).
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_Size = size; }

    // Named float parameters of the sprite's material; unknown names read as the fallback.
    void SetMaterialFloat(std::string_view name, float value);
    float GetMaterialFloat(std::string_view name, float fallback = 0.0f) const;
    Color OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};

    Rect Bounds() const override;
    void Draw(const RenderView& view, RenderBackend& backend) const override;

    template <class V>
    void Describe(V& v)
    {
        DescribeRenderer(v);
        v("Sprite", m_Sprite);
        v("Color", m_Color);
        v("FlipX", FlipX);
        v("FlipY", FlipY);
        v("DrawMode", m_DrawMode);
        v("Size", m_Size);
        v("OutlineColor", OutlineColor);
    }

private:
    // Local corners (bottom-left, top-right) of the drawn rectangle, pivot at the origin.
    void LocalRect(Vec2& min, Vec2& max) const;

    const Sprite* m_Sprite = nullptr;
    Color m_Color;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vec2 m_Size{1.0f, 1.0f};
    std::vector<std::pair<std::string, float>> m_MaterialFloats;
};

} // namespace engine
