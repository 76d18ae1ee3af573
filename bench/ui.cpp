// User-interface cost per frame: a screen of 200 elements (60 labels of 20 characters, 40 buttons, 3 layout
// groups, the rest pictures) laid out, given the mouse and drawn into a back end that counts and discards
// quads. Prints the frame time beside its budget (100 us unchanged, 200 us with one label's text changed each
// frame), their ratio, and the heap allocations per frame (none while nothing changes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/render/CountingRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/AllocationCounter.h"

namespace {

// Builds the whole test screen in its constructor and then replays it frame by frame through
// Frame. Element creates and counts the objects, and Caption puts a label on one and remembers it,
// so that Run can change a text later. The components and the event system are given addresses of
// members held here, so a Screen has to stay where it was built.
struct Screen {
    Screen()
    {
        font.File = "DejaVuSans.ttf";
        font.SetFolder(DURNHOLD_SOURCE_DIR "/content/Fonts");
        panel.Texture = "Panel.png";
        panel.SetFolder(DURNHOLD_SOURCE_DIR "/content/Sprites");
        panel.PixelSize = {32, 16};
        panel.Border = {6, 6};
        panel.VerticalBorder = {4, 4};
        input.AddDevice(engine::input::DeviceLayout::Mouse, "Mouse");

        engine::SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<engine::ui::RectTransform>();
        // The root is not made through Element, so it is counted by hand. With 3 columns, 20
        // titles and 40 buttons of three objects each, the count reaches 144, which leaves 56
        // loose pictures to make 200.
        ++elements;
        // Three columns; each holds a title and icon rows, then buttons with a caption.
        const int buttons[3] = {14, 13, 13}, labels[3] = {7, 7, 6};
        // Inside the constructor the local array hides the member list of the same name; Caption
        // still appends to the member.
        for (int c = 0; c < 3; ++c) {
            // The columns start at x 20, 650 and 1280, so the last ends at 1880, inside the 1920
            // wide target.
            engine::SceneObject& column = Element("Column", root, 20.0f + 630.0f * static_cast<float>(c), 20, 600, 1040);
            auto& group = column.AddComponent<engine::ui::VerticalLayoutGroup>();
            group.Spacing = 4;
            group.padding = {8, 8, 8, 8};
            group.ChildForceExpandHeight = false;
            column.AddComponent<engine::ui::Image>().SetSprite(&panel);
            for (int i = 0; i < labels[c]; ++i)
                Caption(Element("Text", column, 0, 0, 0, 0), i);
            for (int i = 0; i < buttons[c]; ++i) {
                engine::SceneObject& b = Element("Button", column, 0, 0, 0, 0);
                auto& image = b.AddComponent<engine::ui::Image>();
                image.SetSprite(&panel);
                image.Type = engine::ui::ImageType::Sliced;
                b.AddComponent<engine::ui::Button>();
                engine::SceneObject& caption = Element("Caption", b, 0, 0, 0, 0);
                auto& r = *caption.GetComponent<engine::ui::RectTransform>();
                // Element pins both anchors to one corner. Spreading them over the parent, with a
                // size delta of zero, makes the caption fill its button, whatever size that gets.
                r.AnchorMin = {0, 0};
                r.AnchorMax = {1, 1};
                Caption(caption, i);
                engine::SceneObject& icon = Element("Icon", b, 4, 4, 16, 16);
                icon.AddComponent<engine::ui::Image>().color = {0.4f, 0.8f, 1.0f, 1.0f};
            }
        }
        // The rest of the 200 as loose pictures on the canvas.
        while (elements < 200)
            Element("Picture", root, static_cast<float>(elements % 40) * 45.0f, 900, 40, 40).AddComponent<engine::ui::Image>();
    }

    engine::SceneObject& Element(const char* name, engine::SceneObject& parent, float x, float y, float w, float h)
    {
        engine::SceneObject& o = scene.CreateObject(name, &parent);
        auto& r = o.AddComponent<engine::ui::RectTransform>();
        r.AnchorMin = r.AnchorMax = r.Pivot = {0, 0};
        r.AnchoredPosition = {x, y};
        r.SizeDelta = {w, h};
        ++elements;
        return o;
    }

    void Caption(engine::SceneObject& o, int i)
    {
        auto& label = o.AddComponent<engine::ui::Label>();
        label.SetFont(&font);
        label.FontSize = 22;
        label.TextAlignment = engine::ui::Alignment::MiddleCenter;
        label.SetText(Twenty(i));
        labels.push_back(&label);
    }

    // Twenty characters.
    static std::string Twenty(int i)
    {
        // The prefix has 16 characters and the number four (1000 to 9999 for any i from 0 up), so
        // the length is already 20. The resize only matters for a negative i: -1 gives 999 and one
        // dot of padding.
        std::string s = "Relic shop item " + std::to_string(1000 + i % 9000);
        s.resize(20, '.');
        return s;
    }

    // Input is updated before the events are processed, so they see this frame's mouse, and
    // drawing comes last, so it shows what the scene and the events changed.
    void Frame()
    {
        engine::Time::BeginFrame(1.0f / 60.0f);
        input.Update();
        scene.Update();
        events.Process();
        backend.BeginFrame({0, 0, 0, 1});
        ui.Draw(backend);
        backend.EndFrame();
    }

    int elements = 0;
    engine::Scene scene{"Bench", 0};
    engine::ui::Font font;
    engine::Sprite panel;
    engine::input::InputSystem input;
    engine::ui::UiSystem ui;
    // Members are built in order of declaration, so the interface and the input must stay above
    // the event system that is bound to them.
    engine::ui::EventSystem events{ui, input};
    engine::CountingRenderBackend backend{1920, 1080};
    std::vector<engine::ui::Label*> labels;
};

void Run(benchmark::State& state, bool changeOneLabel, double budgetUs)
{
    Screen s;
    // Texts to cycle through, made before timing so the change itself costs no allocation of ours.
    std::vector<std::string> texts;
    // Six characters and a 14-digit number make 20, the length of the other labels. The largest
    // step, 15 * 7919 = 118785, adds no digit, and all 16 texts differ, so each change is a real
    // one, also when the cycle wraps from the last to the first.
    for (int i = 0; i < 16; ++i)
        texts.push_back("Score " + std::to_string(10000000000000LL + i * 7919));
    for (int i = 0; i < 120; ++i) // glyphs rendered, pages made, lists grown
        s.Frame();
    long long frame = 0;
    unsigned long long allocations = 0;
    // One clock reading spans the whole loop, so the frame time also includes the text change and
    // the allocation counting.
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Opened before the text change, so whatever SetText allocates is counted with the frame.
        const testsupport::AllocationWindow window;
        // The first seven labels are the titles of the first column, so index 5 is its sixth
        // title, which starts as "Relic shop item 1005".
        if (changeOneLabel)
            s.labels[5]->SetText(texts[static_cast<size_t>(frame % 16)]);
        s.Frame();
        allocations += window.Count();
        ++frame;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    // 4000 us over 50 frames gives 80 us, a ratio of 0.8 against a budget of 100.
    const double frameUs = frame > 0 ? us / static_cast<double>(frame) : 0.0;
    state.counters["frame_us"] = frameUs;
    state.counters["budget_us"] = budgetUs;
    state.counters["ratio_to_budget"] = frameUs / budgetUs;
    state.counters["allocations_per_frame"] = frame > 0 ? static_cast<double>(allocations) / static_cast<double>(frame) : 0.0;
    state.counters["elements"] = s.elements;
    state.counters["quads"] = s.backend.Quads();
}

void BM_UiFrameUnchanged(benchmark::State& state) { Run(state, false, 100.0); }
void BM_UiFrameOneLabelChanged(benchmark::State& state) { Run(state, true, 200.0); }

// The unit affects only the library's own time columns; the counters set in Run are in
// microseconds already.
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrameOneLabelChanged)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
