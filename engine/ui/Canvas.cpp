/*
 * Maps between screen pixels and canvas units and keeps the list of enabled root canvases. Fit
 * sets the pixel rectangle, derives the scale from it and then the size; the conversions read
 * those results, so they are only as current as the last Fit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine::ui {
namespace {
// A function-local static, so the list exists on first use whatever the order of static
// initialization.
std::vector<Canvas*>& Roots()
{
    static std::vector<Canvas*> roots;
    return roots;
}
unsigned long long s_NextSequence = 1;

bool InsideAnotherCanvas(const SceneObject& object)
{
    for (const SceneObject* p = object.Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>())
            return true;
    return false;
}
} // namespace

Canvas::~Canvas() { Unlist(); }

Camera* Canvas::WorldCamera() const { return m_WorldCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { m_WorldCamera = camera; }

void Canvas::Validate(assets::FieldReader& reader)
{
    // Written as negations so that NaN is replaced as well.
    if (!(ReferenceResolution.x > 0.0f) || !(ReferenceResolution.y > 0.0f)) {
        reader.Error(reader.FieldPath("ReferenceResolution"), "must be above 0 on both axes, 1920 x 1080 is used");
        ReferenceResolution = {1920.0f, 1080.0f};
    }
    if (!(MatchWidthOrHeight >= 0.0f && MatchWidthOrHeight <= 1.0f)) {
        reader.Error(reader.FieldPath("MatchWidthOrHeight"), "must lie in 0..1, 0.5 is used");
        MatchWidthOrHeight = 0.5f;
    }
}

void Canvas::OnEnabled()
{
    // Each enabling takes a new number, so a canvas switched off and on again moves above its
    // peers of the same sorting order.
    m_Sequence = s_NextSequence++;
    if (m_ListIndex < 0 && !InsideAnotherCanvas(Owner())) {
        m_ListIndex = static_cast<int>(Roots().size());
        Roots().push_back(this);
    }
}

void Canvas::OnDisabled() { Unlist(); }

void Canvas::Unlist()
{
    if (m_ListIndex < 0)
        return;
    auto& roots = Roots();
    const size_t at = static_cast<size_t>(m_ListIndex);
    if (at < roots.size() && roots[at] == this) {
        // Removes in constant time by moving the last canvas into the gap. From [A, B, C],
        // removing A gives [C, B], and C's index goes from 2 to 0. When this canvas is itself the
        // last, the line below writes its own index, so the reset to -1 has to come afterwards.
        roots[at] = roots.back();
        roots[at]->m_ListIndex = m_ListIndex;
        roots.pop_back();
    }
    m_ListIndex = -1;
}

const std::vector<Canvas*>& Canvas::RootCanvases() { return Roots(); }

float Canvas::ScaleFor(float pixelWidth, float pixelHeight) const
{
    // An empty area gets scale 1, which keeps zero out of the logarithms here and out of the
    // divisions in Fit.
    if (!(pixelWidth > 0.0f) || !(pixelHeight > 0.0f))
        return 1.0f;
    // A blend in log space, so that halfway between a screen twice as wide and one as high is a factor of
    // the square root of two, whichever way round.
    const float w = std::log2(pixelWidth / ReferenceResolution.x);
    const float h = std::log2(pixelHeight / ReferenceResolution.y);
    // For 3840 x 1080 against 1920 x 1080, w is 1 and h is 0: match 0 gives a scale of 2, match 1
    // gives 1, and 0.5 gives about 1.41.
    return std::exp2(w + (h - w) * std::clamp(MatchWidthOrHeight, 0.0f, 1.0f));
}

bool Canvas::Fit(int screenWidth, int screenHeight)
{
    const float w = static_cast<float>(std::max(0, screenWidth)), h = static_cast<float>(std::max(0, screenHeight));
    m_PixelRect = {0.0f, 0.0f, w, h};
    if (RenderMode == CanvasRenderMode::ScreenSpaceCamera)
        if (const Camera* camera = m_WorldCamera.Get()) {
            const Rect v = camera->ViewportRect();
            // The viewport is in fractions of the screen; rounding puts the canvas on whole
            // pixels. Without a camera the full screen set above stays.
            m_PixelRect = {std::round(v.x * w), std::round(v.y * h), std::round(v.width * w), std::round(v.height * h)};
        }
    m_Scale = ScaleFor(m_PixelRect.width, m_PixelRect.height);
    m_Size = {m_PixelRect.width / m_Scale, m_PixelRect.height / m_Scale};
    return m_PixelRect.width > 0.0f && m_PixelRect.height > 0.0f;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const
{
    // With the rectangle at x 100 and scale 2, screen x 300 becomes 100 units, and CanvasToScreen
    // turns that back into 300.
    return {(screen.x - m_PixelRect.x) / m_Scale, (screen.y - m_PixelRect.y) / m_Scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const
{
    return {m_PixelRect.x + canvas.x * m_Scale, m_PixelRect.y + canvas.y * m_Scale};
}

} // namespace engine::ui
