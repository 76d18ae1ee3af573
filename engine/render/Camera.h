#pragma once
// An orthographic camera at its object's position: the orthographic size is half the height it shows, in
// world units; the viewport rectangle is the part of the screen it fills, in normalized units from the
// bottom-left (0, 0, 1, 1 is the whole screen). Screen points are pixels from the bottom-left, viewport points
// run 0..1 over the viewport. Conversions stay finite on a screen or viewport of zero size.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderView.h"

namespace engine {

class Camera : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(Camera)

    ~Camera() override;

    float OrthographicSize() const { return m_OrthographicSize; }
    // A size of 0 or less (or not a number) is refused: the last valid size stays.
    void SetOrthographicSize(float size);
    Rect ViewportRect() const { return m_Rect; }
    // Clamped to the screen.
    void SetViewportRect(Rect rect);
    Color BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool ClearsBackground = true;
    int Depth = 0;               // cameras draw from low to high depth
    bool IsMain = false;         // the game's main camera
    float Z = -10.0f;            // world units; the camera's own depth, which moves never change

    Vec2 Position() const;
    void SetPosition(Vec2 world);

    // Viewport pixels over viewport pixels; 1 when the viewport has no height.
    float Aspect() const;
    // Screen pixels of the viewport, from the bottom-left.
    Rect PixelRect() const;

    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    // The world rectangle it shows and the screen pixels (y down) it fills, for a screen of this size.
    RenderView View(int screenWidth, int screenHeight) const;

    template <class V>
    void Describe(V& v)
    {
        v("OrthographicSize", m_OrthographicSize);
        v("BackgroundColor", BackgroundColor);
        v("ClearsBackground", ClearsBackground);
        v("Depth", Depth);
        v("IsMain", IsMain);
    }

    // The enabled main camera, or null.
    static Camera* Main();
    // The camera drawing right now; outside drawing, the main camera, else the first enabled one.
    static Camera* Current();
    static const std::vector<Camera*>& AllCameras();
    static void SetCurrent(Camera* camera);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float HalfWidth() const { return m_OrthographicSize * Aspect(); }

    float m_OrthographicSize = 5.0f;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
