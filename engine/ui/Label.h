#pragma once
// A rich-text label on a canvas: its text laid out in its rectangle (see TextLayout) from its font and the
// fallback fonts. The layout is kept and made again only when something it depends on changes (the text,
// the font, a size, the rectangle's size, the canvas scale, the fallback list), so an unchanged label costs
// its quads per frame and nothing else.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Label : public Graphic, public assets::Describable {
public:
    DURN_DESCRIBABLE(Label)

    Label();

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    const Font* GetFont() const { return m_Font; }
    void SetFont(const Font* font) { m_Font = font; }

    float FontSize = 36.0f;     // canvas units
    Alignment TextAlignment = Alignment::UpperLeft;
    bool Wrap = true;
    bool RichText = true;
    float LineSpacing = 1.0f;   // times the font's line height
    // Auto size: the largest whole size from FontSizeMax down to FontSizeMin at which the text fits its
    // rectangle (the smallest when none does) stands in for FontSize.
    bool AutoSize = false;
    float FontSizeMin = 10.0f; // canvas units
    float FontSizeMax = 72.0f; // canvas units
    // The size the text was last laid out at.
    float LaidOutFontSize() const { return m_Laid.fontSize > 0.0f ? m_LaidSize : FontSize; }

    Vec2 PreferredSize() const override;
    void Draw(const UiDrawContext& context) const override;

    // Lays the text out again when anything it depends on changed; the layout pass calls it.
    void UpdateLayout() override;
    const std::vector<GlyphQuad>& Glyphs() const { return m_Glyphs; }
    // How often the text was laid out, for tests.
    int LayoutCount() const { return m_LayoutCount; }

    template <class V>
    void Describe(V& v)
    {
        DescribeGraphic(v);
        v("Text", m_Text);
        v("Font", m_Font);
        v("FontSize", FontSize);
        v("Alignment", TextAlignment);
        v("Wrap", Wrap);
        v("RichText", RichText);
        v("LineSpacing", LineSpacing);
        v("AutoSize", AutoSize);
        v("FontSizeMin", FontSizeMin);
        v("FontSizeMax", FontSizeMax);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            Validate(v);
    }

private:
    struct Inputs {
        unsigned textVersion = 0;
        const Font* font = nullptr;
        float fontSize = 0.0f, scale = 0.0f, lineSpacing = 0.0f;
        bool autoSize = false;
        float minSize = 0.0f, maxSize = 0.0f;
        Vec2 box;
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = false, rich = false;
        unsigned fallbacks = 0;
        bool operator==(const Inputs&) const = default;
    };

    void Validate(assets::FieldReader& reader);
    Inputs Current(Vec2 box, float scale) const;
    TextSettings SettingsFor(const Inputs& in) const;

    std::string m_Text;
    unsigned m_TextVersion = 1;
    const Font* m_Font = nullptr;
    std::string m_Where; // names it in missing-character lines
    std::vector<GlyphQuad> m_Glyphs;
    float m_LaidSize = 0.0f;
    Inputs m_Laid;
    mutable Inputs m_Measured;
    mutable Vec2 m_Preferred;
    int m_LayoutCount = 0;
};

} // namespace engine::ui
