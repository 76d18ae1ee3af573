/*
 * Converts points between world, viewport and screen space, and keeps the shared list of enabled
 * cameras. World to screen and back go through viewport space, where 0.5 is the camera's position,
 * and read the size from Screen at each call, so a resize needs no update here. View works from
 * the size passed in and yields whole pixels with y down. Enabling lists a camera; disabling or
 * destroying it unlists it and clears it as current.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& List()
{
    static std::vector<Camera*> list;
    return list;
}
Camera* s_Current = nullptr;

float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
} // namespace

Camera::~Camera()
{
    // Repeats OnDisabled for a camera destroyed while still enabled; if it already left the list,
    // this changes nothing.
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (s_Current == this)
        s_Current = nullptr;
}

void Camera::SetOrthographicSize(float size)
{
    // The negated comparison also catches NaN, which fails every comparison; isfinite then stops
    // infinity.
    if (!(size > 0.0f) || !std::isfinite(size))
        return;
    m_OrthographicSize = size;
}

void Camera::SetViewportRect(Rect r)
{
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return;
    // Clamps the edges, not the size: x -0.25 with width 0.5 gives edges 0 and 0.25, so the width
    // shrinks to 0.25 instead of the rectangle sliding. A negative width ends as 0.
    const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
    const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
    m_Rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Vec2 Camera::Position() const { return Owner().Position(); }
void Camera::SetPosition(Vec2 world) { Owner().SetPosition(world); }

Rect Camera::PixelRect() const
{
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h};
}

float Camera::Aspect() const
{
    const Rect p = PixelRect();
    return p.height > 0.0f && p.width > 0.0f ? p.width / p.height : 1.0f;
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const
{
    const Vec2 c = Position();
    // With size 5 and aspect 2 the view is 20 units wide, so a point 5 to the right of the centre
    // gives 5 / 20 + 0.5 = 0.75.
    return {SafeDivide(world.x - c.x, 2.0f * HalfWidth()) + 0.5f, SafeDivide(world.y - c.y, 2.0f * m_OrthographicSize) + 0.5f};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 v) const
{
    const Vec2 c = Position();
    return {c.x + (v.x - 0.5f) * 2.0f * HalfWidth(), c.y + (v.y - 0.5f) * 2.0f * m_OrthographicSize};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 s) const
{
    const Rect p = PixelRect();
    return {SafeDivide(s.x - p.x, p.width), SafeDivide(s.y - p.y, p.height)};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 v) const
{
    const Rect p = PixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

RenderView Camera::View(int screenWidth, int screenHeight) const
{
    RenderView v;
    v.center = Position();
    const float w = static_cast<float>(std::max(0, screenWidth)), h = static_cast<float>(std::max(0, screenHeight));
    // Rounds edges, not sizes, so cameras that share an edge meet without a gap: at width 101,
    // rectangles split at 0.5 both round 50.5 to 51 and get 51 and 50 pixels.
    const int x0 = static_cast<int>(std::lround(m_Rect.x * w));
    const int x1 = static_cast<int>(std::lround((m_Rect.x + m_Rect.width) * w));
    const int yBottom = static_cast<int>(std::lround(m_Rect.y * h));
    const int yTop = static_cast<int>(std::lround((m_Rect.y + m_Rect.height) * h));
    // Flips y: on a screen 100 high, the lower half has yTop 50 and so starts at row 50 from the
    // top.
    v.pixels = {x0, static_cast<int>(h) - yTop, x1 - x0, yTop - yBottom};
    v.halfHeight = m_OrthographicSize;
    // Uses the rounded pixel size instead of Aspect, so a world unit covers as many pixels across
    // as down.
    v.halfWidth = v.pixels.height > 0 && v.pixels.width > 0
        ? m_OrthographicSize * static_cast<float>(v.pixels.width) / static_cast<float>(v.pixels.height)
        : m_OrthographicSize;
    return v;
}

Camera* Camera::Main()
{
    // The list is in order of enabling, so of several main cameras the one enabled earliest wins.
    for (Camera* c : List())
        if (c->IsMain)
            return c;
    return nullptr;
}

Camera* Camera::Current()
{
    if (s_Current)
        return s_Current;
    if (Camera* main = Main())
        return main;
    return List().empty() ? nullptr : List().front();
}

const std::vector<Camera*>& Camera::AllCameras() { return List(); }
void Camera::SetCurrent(Camera* camera) { s_Current = camera; }

void Camera::OnCreated()
{
    // A size read from data takes the same check as one set in code.
    const float size = m_OrthographicSize;
    // The default goes in first, so a refused size leaves 5 and not the bad value.
    m_OrthographicSize = 5.0f;
    SetOrthographicSize(size);
}

void Camera::OnEnabled()
{
    auto& list = List();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void Camera::OnDisabled()
{
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (s_Current == this)
        s_Current = nullptr;
}

} // namespace engine
