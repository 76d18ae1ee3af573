/*
 * Gives UI tests a complete scene that they step by hand. The making helpers build on each other,
 * from rectangle to image to button, and the input helpers queue device values and then run
 * frames. A frame passes the queued input to the event system and lays out last, so its events
 * meet the rectangles of the layout before; a test therefore calls Layout itself before its first
 * input. The drawing class renders the same UI system in software, so that single pixels can be
 * checked.
 */
#pragma once
// A scene with one canvas, helpers that make rectangles, images, labels and buttons under it, the UI system
// and an event system fed by an input system of its own with a mouse and a touch screen.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/input/InputControls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputDevices.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFallbacks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// One colour as bytes, each channel from 0 to 255.
struct Pixel {
    int r, g, b, a;
};

class UiScene {
public:
    explicit UiScene(int width = 1920, int height = 1080) : width(width), height(height)
    {
        engine::SceneObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<engine::ui::Canvas>();
        // The scale follows the height alone, so at the default height of 1080 one canvas unit is
        // one pixel whatever the width.
        canvas->MatchWidthOrHeight = 1.0f;
        root.AddComponent<engine::ui::RectTransform>();
        // The mouse's id is kept because its values are queued by device; touches are queued
        // without one.
        mouse = input.AddDevice(engine::input::DeviceLayout::Mouse, "Mouse").Id();
        input.AddDevice(engine::input::DeviceLayout::Touchscreen, "Touchscreen");
        dejaVu.File = "DejaVuSans.ttf";
        dejaVu.SetFolder(DURNHOLD_SOURCE_DIR "/content/Fonts");
        cjk.File = "wqy-microhei.ttc";
        cjk.SetFolder(DURNHOLD_SOURCE_DIR "/content/Fonts");
        // The fallbacks are shared by the whole process, so they are cleared here and again in the
        // destructor to keep one test's fonts out of the next.
        engine::ui::FontFallbacks::Clear();
    }
    ~UiScene() { engine::ui::FontFallbacks::Clear(); }

    // A rectangle pinned by its bottom-left corner at (x, y) of its parent, in canvas units.
    engine::ui::RectTransform& Rect(const std::string& name, float x, float y, float w, float h, engine::SceneObject* parent = nullptr)
    {
        // With no parent given the object goes directly under the canvas.
        engine::SceneObject& o = scene.CreateObject(name, parent ? parent : &canvas->Owner());
        auto& r = o.AddComponent<engine::ui::RectTransform>();
        // Both anchors on one point make SizeDelta the plain width and height.
        r.AnchorMin = r.AnchorMax = {0, 0};
        r.Pivot = {0, 0};
        r.AnchoredPosition = {x, y};
        r.SizeDelta = {w, h};
        return r;
    }
    engine::ui::Image& Picture(const std::string& name, float x, float y, float w, float h, engine::Color color = {1, 1, 1, 1},
                               engine::SceneObject* parent = nullptr)
    {
        auto& image = Rect(name, x, y, w, h, parent).Owner().AddComponent<engine::ui::Image>();
        image.color = color;
        return image;
    }
    engine::ui::Button& Pressable(const std::string& name, float x, float y, float w, float h, engine::SceneObject* parent = nullptr)
    {
        // The image is the graphic that pointers hit, so it goes on the same object as the button;
        // turning off its raycast target lets pointers through.
        auto& image = Picture(name, x, y, w, h, {1, 1, 1, 1}, parent);
        return image.Owner().AddComponent<engine::ui::Button>();
    }
    engine::ui::Label& Text(const std::string& name, const std::string& text, float x, float y, float w, float h,
                            engine::SceneObject* parent = nullptr)
    {
        auto& label = Rect(name, x, y, w, h, parent).Owner().AddComponent<engine::ui::Label>();
        label.SetFont(&dejaVu);
        label.SetText(text);
        return label;
    }

    // The size is read on each call, so a test that changes width or height sees it from the next
    // layout on.
    void Layout() { ui.Layout(width, height); }

    // A mouse press and release at a screen point (pixels from the bottom-left), one frame each.
    void Click(engine::Vec2 at)
    {
        // The move has a frame of its own, so the pointer is already over its target when the
        // press arrives; a click takes three frames in all.
        MoveMouse(at);
        input.QueueValue(mouse, engine::input::MouseControl::LeftButton, {1, 0});
        Frame();
        input.QueueValue(mouse, engine::input::MouseControl::LeftButton, {0, 0});
        Frame();
    }
    void MoveMouse(engine::Vec2 at)
    {
        input.QueueValue(mouse, engine::input::MouseControl::Position, at);
        Frame();
    }
    void Tap(engine::Vec2 at, std::int64_t finger = 7)
    {
        // Both ends of the touch use the same finger id and point, which is what makes it a tap
        // and not a drag.
        input.QueueTouch(engine::input::TouchPhase::Began, finger, at);
        Frame();
        input.QueueTouch(engine::input::TouchPhase::Ended, finger, at);
        Frame();
    }
    void Frame()
    {
        // Input is updated before events are processed, so a value queued before this call is
        // handled within the same frame.
        input.Update();
        events.Process();
        Layout();
    }

    int width, height;
    engine::Scene scene{"Ui", 0};
    // Owned by the scene; this pointer is only for reaching it.
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::UiSystem ui;
    engine::input::InputSystem input;
    // Declared after the UI system and the input system it is built from, so it is constructed
    // after them and destroyed before them. Keep that order.
    engine::ui::EventSystem events{ui, input};
    int mouse = 0;
    engine::ui::Font dejaVu, cjk;
};

// A software back end to draw a UI scene into and read back.
class Drawing {
public:
    Drawing(int width, int height) : backend(engine::CreateSoftwareBackend(width, height)) {}
    void Draw(engine::ui::UiSystem& ui)
    {
        // Each drawing starts from opaque black, so nothing of an earlier one shows through.
        backend->BeginFrame({0, 0, 0, 1});
        ui.Draw(*backend);
        backend->EndFrame();
    }
    // (0, 0) at the top-left.
    Pixel At(int x, int y) const
    {
        // Rows count downwards here while pointer positions count up from the bottom, so a test
        // comparing the two has to flip y.
        Uint32 value = 0;
        SDL_Rect rect{x, y, 1, 1};
        // This format fixes the order of the bytes in memory as red, green, blue, alpha on any
        // machine, which is why the value can be read byte by byte below. The last argument is the
        // length of a row: one pixel of 4 bytes.
        SDL_RenderReadPixels(backend->Native(), &rect, SDL_PIXELFORMAT_RGBA32, &value, 4);
        const auto* b = reinterpret_cast<const unsigned char*>(&value);
        return {b[0], b[1], b[2], b[3]};
    }
    std::unique_ptr<engine::RenderBackend> backend;
};

} // namespace uitest
