/*
 * Lays out and draws text labels and checks the outcome at three levels: pixels from the software
 * back end, the glyph list and preferred size after a layout, and the number of quads sent. A
 * label is changed first and then measured after a Layout or Draw call, since the tests read what
 * that pass produced. The glyph cache and the font fallbacks are shared by the process, so tests
 * that depend on them set them up themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/CountingRenderBackend.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A 400 x 200 screen at the canvas's own reference size: one canvas unit per pixel.
struct SmallScreen {
    SmallScreen() : s(400, 200) { s.canvas->ReferenceResolution = {400, 200}; }
    uitest::UiScene s;
    uitest::Drawing d{400, 200};
};

TEST(Label, PutsGlyphPixelsInsideItsRectangleInTheSoftwareBackEnd)
{
    SmallScreen t;
    auto& label = t.s.Text("title", "Hello", 50, 50, 300, 100);
    label.color = {1, 0, 0, 1};
    label.FontSize = 40;
    label.TextAlignment = engine::ui::Alignment::MiddleCenter;
    t.d.Draw(t.s.ui);
    // The rectangle is x 50..350 and, y down, 50..150.
    int inside = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            const uitest::Pixel p = t.d.At(x, y);
            // Skips the background and the faint edges of the smoothed glyphs, so only solid ink
            // is counted.
            if (p.r < 128)
                continue;
            EXPECT_LT(p.g, 60) << "red text, no other colour";
            (x >= 50 && x < 350 && y >= 50 && y < 150 ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 300) << "the glyphs of five letters at 40 px";
    EXPECT_EQ(outside, 0);
    // Centred: as much ink left of the middle as right of it, give or take a letter's width.
    int left = 0, right = 0;
    for (int y = 50; y < 150; ++y)
        for (int x = 50; x < 350; ++x)
            if (t.d.At(x, y).r > 128)
                (x < 200 ? left : right) += 1;
    // The left share of the ink may lie between 0.35 and 0.65, because the letters of the word
    // differ in weight.
    EXPECT_NEAR(static_cast<double>(left) / (left + right), 0.5, 0.15);
}

TEST(Label, AMissingCharacterDrawsTheReplacementAndIsReportedOnce)
{
    engine::ScopedCapture log;
    // The cache is shared by the whole process, so glyphs left by an earlier test are dropped
    // first.
    engine::ui::GlyphCache::Main().Clear();
    SmallScreen t;
    auto& label = t.s.Text("sign", "A\xe3\x83\x97", 0, 0, 400, 200); // "A" and katakana PU, which DejaVu lacks
    t.s.Layout();
    ASSERT_EQ(label.Glyphs().size(), 2u) << "the letter and a box in the character's place";
    EXPECT_EQ(log->CountContaining("No font has the character U+30D7 (label \"sign\"); a replacement is drawn"), 1u);
    // Laid out again, a second label with the same character: still one line.
    label.FontSize = 20;
    t.s.Text("other", "\xe3\x83\x97", 0, 0, 100, 100);
    t.s.Layout();
    EXPECT_EQ(log->CountContaining("U+30D7"), 1u);

    // With a CJK fallback the character is found there and nothing more is reported.
    engine::ui::FontFallbacks::Set({&t.s.cjk});
    t.s.Layout();
    ASSERT_EQ(label.Glyphs().size(), 2u);
    // Fetched at size 20, which the label has had since the change above, so that the two atlas
    // positions are comparable.
    const auto& box = engine::ui::GlyphCache::Main().Get(t.s.dejaVu.FaceId(), 20, false, engine::ui::TextLayout::Replacement);
    EXPECT_NE(label.Glyphs()[1].u0, box.u0) << "the real glyph, not the box";
    EXPECT_EQ(log->CountContaining("U+30D7"), 1u);
}

TEST(Label, RichTextTagsChangeWeightColourAndSizeAndUnknownTagsStayText)
{
    SmallScreen t;
    auto& label = t.s.Text("rich", "", 0, 0, 400, 200);
    label.FontSize = 30;
    label.Wrap = false;
    // Measures one text by laying it out in the shared label. It returns a plain number, so two
    // calls in one expectation may run in either order. Wrapping is off, or a long text would fold
    // at 400.
    auto width = [&](const std::string& text) {
        label.SetText(text);
        t.s.Layout();
        return label.PreferredSize().x;
    };
    EXPECT_GT(width("<b>WWW</b>"), width("WWW")) << "bold is wider";
    // The label's own size is 30, so 60 doubles the width and 50% halves it.
    EXPECT_NEAR(width("<size=60>WWW</size>"), 2 * width("WWW"), 3.0f);
    EXPECT_NEAR(width("<size=50%>WWW</size>"), width("WWW") / 2, 3.0f);
    // The flag says whether tags are interpreted. Known ones vanish from the plain text; an
    // unknown tag or an unreadable colour is kept letter for letter, and with the flag off even a
    // valid tag is.
    EXPECT_EQ(engine::ui::TextLayout::Plain("<i>x</i>", true), U"<i>x</i>");
    EXPECT_EQ(engine::ui::TextLayout::Plain("<b>x</b><color=red>y</color><size=3>z</size>", true), U"xyz");
    EXPECT_EQ(engine::ui::TextLayout::Plain("<color=nonsense>x", true), U"<color=nonsense>x");
    EXPECT_EQ(engine::ui::TextLayout::Plain("<b>x</b>", false), U"<b>x</b>");

    label.SetText("a<color=#00FF00>b</color>c");
    t.s.Layout();
    ASSERT_EQ(label.Glyphs().size(), 3u);
    // Only the tagged b carries its own colour. The closing tag ends it, so c is back to the
    // label's colour like a.
    EXPECT_FALSE(label.Glyphs()[0].ownColor);
    EXPECT_TRUE(label.Glyphs()[1].ownColor);
    EXPECT_EQ(label.Glyphs()[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(label.Glyphs()[2].ownColor);
}

TEST(Label, APairsKerningMovesItsSecondGlyphAndNotTheOneAfter)
{
    SmallScreen t;
    engine::ui::TextSettings settings;
    settings.font = &t.s.dejaVu;
    settings.fontSize = 40;
    settings.wrap = false;
    const auto width = [&](std::string_view text) { return engine::ui::TextLayout::Build(text, settings, nullptr).x; };
    // Checks the premise first: in a font that does not kern this pair, the comparison below would
    // prove nothing.
    ASSERT_LT(width("Ta"), width("T") + width("a")) << "T and a kern in DejaVu Sans";

    auto& kerned = t.s.Text("kerned", "Tak", 0, 0, 400, 100);
    auto& plain = t.s.Text("plain", "ak", 0, 100, 400, 100);
    kerned.FontSize = plain.FontSize = 40;
    t.s.Layout();
    ASSERT_EQ(kerned.Glyphs().size(), 3u);
    ASSERT_EQ(plain.Glyphs().size(), 2u);
    const auto& k = kerned.Glyphs();
    const auto& p = plain.Glyphs();
    // The distance from a to k must be the same with and without a T in front, so the kerning
    // between T and a is not applied again to the k.
    EXPECT_FLOAT_EQ(k[2].x - k[1].x, p[1].x - p[0].x) << "the T's kerning moved the a, not the k";
}

TEST(Label, WrapsAtSpacesAndBetweenCjkCharactersAndRelaysOutOnlyOnChange)
{
    SmallScreen t;
    engine::ui::FontFallbacks::Set({&t.s.cjk});
    auto& label = t.s.Text("wrap", "", 0, 0, 120, 200);
    label.FontSize = 20;
    // Counts a new line when a glyph sits more than 10 units, half the font size, below the start
    // of the last one counted, so small height differences within a line do not matter. Starting
    // at -1000 makes the first glyph count. An empty line has no glyph and is not seen, which is
    // why that case below compares heights instead.
    auto lines = [&](const std::string& text) {
        label.SetText(text);
        t.s.Layout();
        int count = 0;
        float lastY = -1000.0f;
        for (const auto& g : label.Glyphs())
            if (g.y > lastY + 10.0f) {
                ++count;
                lastY = g.y;
            }
        return count;
    };
    EXPECT_EQ(lines("one two three four"), 2) << "broken at a space";
    EXPECT_EQ(lines("onetwothreefourfive"), 2) << "a word longer than the line breaks where it overflows";
    // Eight characters of about 20 units each need some 160, and the label is 120 wide. There is
    // no space to break at.
    EXPECT_EQ(lines("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe6\x97\xa5\xe6\x9c\xac"), 2)
        << "Japanese breaks between characters";
    lines("a");
    const float one = label.PreferredSize().y;
    lines("a\nb\n\nc");
    EXPECT_NEAR(label.PreferredSize().y, 4 * one, 1.0f) << "explicit breaks, an empty line among them";
    label.Wrap = false;
    EXPECT_EQ(lines("one two three four"), 1);

    // Taken after the last change, so each step below is measured against a finished layout.
    const int before = label.LayoutCount();
    t.s.Layout();
    t.s.Layout();
    EXPECT_EQ(label.LayoutCount(), before) << "nothing changed";
    // This is the text the last call of lines already set.
    label.SetText("one two three four");
    t.s.Layout();
    EXPECT_EQ(label.LayoutCount(), before) << "the same text again";
    engine::ui::FontFallbacks::MoveToFront(&t.s.cjk);
    t.s.Layout();
    EXPECT_EQ(label.LayoutCount(), before) << "a font already at the front";
    // The list has the same content as before, yet setting it counts as a change and costs one
    // layout, unlike MoveToFront above.
    engine::ui::FontFallbacks::Set({&t.s.cjk});
    t.s.Layout();
    EXPECT_EQ(label.LayoutCount(), before + 1) << "a new fallback list";
}

TEST(Label, DrawsOneQuadPerInkedGlyphAndNoneWhenFadedOut)
{
    uitest::UiScene s;
    auto& label = s.Text("t", "ab c", 0, 0, 400, 100);
    auto& group = label.Owner().AddComponent<engine::ui::CanvasGroup>();
    engine::CountingRenderBackend backend(1920, 1080);
    // Starts the counts afresh; without it the second draw would still show the three quads of the
    // first.
    backend.BeginFrame({});
    s.ui.Draw(backend);
    EXPECT_EQ(backend.Quads(), 3) << "a space has no ink";
    EXPECT_EQ(backend.DrawCalls(), 1) << "one atlas page";
    // A fully transparent label is left out of the drawing, not sent as invisible quads.
    group.Alpha = 0;
    backend.BeginFrame({});
    s.ui.Draw(backend);
    EXPECT_EQ(backend.Quads(), 0);
}

} // namespace
