#pragma once
// A picture on a canvas, stretched over its rectangle (simple), drawn with its borders kept at their size
// (sliced: the sprite's side and vertical borders, one sprite pixel per canvas unit times the multiplier), or
// filled to a fraction from one side (filled: horizontal from the left or right, vertical from the bottom or
// top). Without a sprite it is a plain rectangle of its colour; a sprite without a picture draws its
// placeholder colour.
#include <array>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };
// Horizontal fills start at the left (0) or right (1); vertical ones at the bottom (0) or top (1).

} // namespace engine::ui

namespace engine::assets {
template <>
struct EnumNames<ui::ImageType> {
    static constexpr std::array<std::string_view, 3> Names{"Simple", "Sliced", "Filled"};
};
template <>
struct EnumNames<ui::FillMethod> {
    static constexpr std::array<std::string_view, 2> Names{"Horizontal", "Vertical"};
};
} // namespace engine::assets

namespace engine::ui {

class Image : public Graphic, public assets::Describable {
public:
    DURN_DESCRIBABLE(Image)

    const Sprite* GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite* sprite) { m_Sprite = sprite; }
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int FillOrigin = 0;
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }
    float PixelsPerUnitMultiplier = 1.0f; // canvas units per sprite pixel of a sliced border

    Vec2 PreferredSize() const override;
    void Draw(const UiDrawContext& context) const override;

    template <class V>
    void Describe(V& v)
    {
        DescribeGraphic(v);
        v("Sprite", m_Sprite);
        v("Type", Type);
        v("FillMethod", Method);
        v("FillOrigin", FillOrigin);
        v("FillAmount", m_FillAmount);
        v("PixelsPerUnitMultiplier", PixelsPerUnitMultiplier);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            Validate(v);
    }

private:
    void Validate(assets::FieldReader& reader);
    void DrawSliced(const UiDrawContext& context, const Rect& r, int texture, Color c) const;
    void DrawFilled(const UiDrawContext& context, const Rect& r, int texture, Color c) const;

    const Sprite* m_Sprite = nullptr;
    float m_FillAmount = 1.0f; // 0..1
};

} // namespace engine::ui
