#pragma once
// A scene and a software back end of a chosen size, for tests that draw and read pixels back.
#include <SDL.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace rendertest {

struct Pixel {
    int r, g, b, a;
};

class DrawingScene {
public:
    explicit DrawingScene(int width = 200, int height = 100) : backend(engine::CreateSoftwareBackend(width, height))
    {
        engine::Screen::SetOverride(width, height);
        engine::SceneObject& o = scene.CreateObject("Camera");
        camera = &o.AddComponent<engine::Camera>();
        camera->IsMain = true;
        camera->SetOrthographicSize(5.0f);
        camera->BackgroundColor = {0, 0, 0, 1};
        blank.PixelSize = {32, 32};
        blank.PixelsPerUnit = 32.0f;
    }
    ~DrawingScene() { engine::Screen::ClearOverride(); }

    // A plain rectangle of one colour, 1 x 1 world units at the given place.
    engine::SpriteRenderer& Square(engine::Vec2 at, engine::Color color, int order = 0, int layer = 0)
    {
        engine::SceneObject& o = scene.CreateObject("Square");
        o.SetPosition(at);
        auto& r = o.AddComponent<engine::SpriteRenderer>(&blank);
        r.SetColor(color);
        r.SetSortingOrder(order);
        r.SetSortingLayer(layer);
        return r;
    }

    void Draw()
    {
        backend->BeginFrame({0, 0, 0, 1});
        system.Draw(*backend);
        backend->EndFrame();
    }

    // Reads a pixel of the last frame, (0, 0) at the top-left.
    Pixel At(int x, int y) const
    {
        SDL_Renderer* r = backend->Native();
        Uint32 value = 0;
        SDL_Rect rect{x, y, 1, 1};
        SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, &value, 4);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    std::unique_ptr<engine::RenderBackend> backend;
    engine::Scene scene{"Drawing", 0};
    engine::Camera* camera = nullptr;
    engine::Sprite blank; // no picture: drawn in its placeholder colour times the renderer's
    engine::RenderSystem system;
};

} // namespace rendertest
