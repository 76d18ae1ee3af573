/*
 * Shifts each group's objects by the target's movement since the last update times the group's
 * speed, then wraps band tiles around the target. At start each band object gets a copy below and
 * above it, and these join the group so that one loop moves them all. Init records where the
 * objects of non-band groups stand; ResetPosition returns them there before adding the target's
 * whole distance from the reference. Resets and frame updates both go through UpdatePosition, and
 * m_TargetPositionLast links one delta to the next.
 */
#include "game/core/background/ParallaxBehaviour.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/background/ITierParallaxPart.h"

namespace durnhold {
namespace {
engine::SceneObject* MainCameraObject()
{
    engine::Camera* camera = engine::Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}

// A copy of a band tile: its picture and place, under the same parent.
engine::SpriteRenderer& CopyTile(engine::SceneObject& object, const engine::SpriteRenderer& renderer, const char* suffix, engine::Vec2 position)
{
    engine::SceneObject& copy = object.OwnerScene().CreateObject(object.Name() + suffix, object.Parent());
    copy.SetLayer(object.Layer());
    copy.SetLocalRotation(object.LocalRotation());
    const engine::Vec2 scale = object.LocalScale();
    copy.SetLocalScale({scale.x, scale.y + 0.01f}); // the tiles overlap a little, so no seam shows
    copy.SetPosition(position);
    auto& r = copy.AddComponent<engine::SpriteRenderer>(renderer.GetSprite());
    r.SetColor(renderer.GetColor());
    r.FlipX = renderer.FlipX;
    r.FlipY = renderer.FlipY;
    r.SetDrawMode(renderer.DrawMode());
    r.SetSize(renderer.Size());
    r.SetSortingLayer(renderer.SortingLayer());
    r.SetSortingOrder(renderer.SortingOrder());
    if (!object.ActiveInHierarchy())
        copy.SetActive(false);
    return r;
}
} // namespace

// The bands come first, so that the reset inside Init also moves their new tiles. When the owner
// calls Init before this, band groups without tiles only move and do not wrap until they are built
// here.
void ParallaxBehaviour::OnStarted()
{
    BuildBands();
    if (IsAutoInit)
        Init();
}

void ParallaxBehaviour::BuildBands()
{
    if (m_BandsBuilt)
        return;
    m_BandsBuilt = true;
    // Read before the decorations below are made, so each of them starts in the weather that the
    // existing parts show.
    const WeatherType weather = GetCurrentWeather();
    for (ParallaxGroup& group : Groups) {
        if (!group.RepeatStepEdge)
            continue;
        const size_t objectCount = group.Objects.size();
        for (size_t i = 0; i < objectCount; ++i) {
            engine::SceneObject* object = group.Objects[i].Get();
            engine::SpriteRenderer* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (!renderer)
                continue;
            // The source tile goes in before its copies: UpdatePosition takes the x of the whole
            // band from the front entry.
            group.Renderers.emplace_back(renderer);
            const engine::Rect bounds = renderer->Bounds();
            group.Size = {bounds.width, bounds.height};
            const engine::Vec2 p = object->Position();
            // The suffixes only name the copies; they stand one tile height below and above the
            // source. With a height of 10 and a source at y 0, the tiles are at 0, -10 and 10.
            group.Renderers.emplace_back(&CopyTile(*object, *renderer, "left", {p.x, p.y - group.Size.y}));
            group.Renderers.emplace_back(&CopyTile(*object, *renderer, "right", {p.x, p.y + group.Size.y}));
        }
        // Copies must be in Objects to move with the group. The search keeps the sources from
        // being listed twice, which would move them twice per update.
        for (const auto& r : group.Renderers) {
            engine::SceneObject* owner = r ? &r->Owner() : nullptr;
            if (owner && std::none_of(group.Objects.begin(), group.Objects.end(), [&](const auto& o) { return o.Get() == owner; }))
                group.Objects.emplace_back(owner);
        }
        // The decoration is made for a tile's owner and not for the group. A factory result of
        // null, or one without a weather part, simply gets no weather.
        if (group.OnceObject && !group.Renderers.empty()) {
            const int pick = engine::Random::Global().Range(0, static_cast<int>(group.Renderers.size()));
            if (engine::SpriteRenderer* tile = group.Renderers[static_cast<size_t>(pick)].Get())
                if (engine::SceneObject* made = group.OnceObject(tile->Owner()))
                    if (auto* part = made->GetComponent<ITierParallaxPart>())
                        part->ApplyWeather(weather);
        }
    }
}

void ParallaxBehaviour::Init()
{
    // A second call must not record the starts again, since the objects have moved by then and the
    // shifted places would become the new starts.
    if (m_IsInit)
        return;
    m_Target = MainCameraObject();
    // Set before the reset at the end, which does nothing while this is false.
    m_IsInit = true;
    for (ParallaxGroup& group : Groups) {
        if (group.RepeatStepEdge)
            continue;
        if (!group.StartRenderersLocalPositions)
            group.StartRenderersLocalPositions.emplace(group.Objects.size());
        auto& starts = *group.StartRenderersLocalPositions;
        // Stops at the shorter of the two lists, as objects may have been added or removed since
        // the starts were sized.
        for (size_t i = 0; i < group.Objects.size() && i < starts.size(); ++i)
            if (const engine::SceneObject* o = group.Objects[i].Get())
                starts[i] = o->LocalPosition();
    }
    ResetPosition();
}

engine::Vec2 ParallaxBehaviour::TargetPosition() const
{
    const engine::SceneObject* target = m_Target.Get();
    return target ? target->Position() : engine::Vec2{};
}

// Restoring the starts first keeps repeated resets from adding up in the groups that have them.
// With the reference at x 0, the camera at x 10 and a speed of 0.5, an object ends 5 to the right
// of its start however often this runs.
void ParallaxBehaviour::ResetPosition()
{
    if (!m_IsInit)
        return;
    for (ParallaxGroup& group : Groups) {
        if (!group.StartRenderersLocalPositions)
            continue;
        const auto& starts = *group.StartRenderersLocalPositions;
        for (size_t i = 0; i < group.Objects.size() && i < starts.size(); ++i)
            if (engine::SceneObject* o = group.Objects[i].Get())
                o->SetLocalPosition(starts[i]);
    }
    const engine::SceneObject* reference = FirstTargetPosition.Get();
    m_TargetPositionLast = reference ? reference->Position() : Owner().Position();
    if (!m_Target)
        m_Target = MainCameraObject();
    UpdatePosition(TargetPosition() - m_TargetPositionLast);
    m_TargetPositionLast = TargetPosition();
}

void ParallaxBehaviour::UpdatePosition(engine::Vec2 delta)
{
    // Callers work out delta from the old value before the call, so it can be replaced here
    // already.
    m_TargetPositionLast = TargetPosition();
    const engine::Vec2 target = m_TargetPositionLast;
    for (ParallaxGroup& group : Groups) {
        const engine::Vec2 move{(IsMovingX ? delta.x : 0.0f) * group.ParallaxSpeed, (IsMovingY ? delta.y : 0.0f) * group.ParallaxSpeed};
        for (const auto& ref : group.Objects)
            if (engine::SceneObject* o = ref.Get())
                o->SetPosition(o->Position() + move);
        if (!group.RepeatStepEdge || group.Renderers.empty())
            continue;
        const engine::SpriteRenderer* first = group.Renderers.front().Get();
        if (!first)
            continue;
        // Taken after the move above, so the tiles share the band's new x.
        const float x = first->Owner().Position().x;
        const float h = group.Size.y;
        for (const auto& ref : group.Renderers) {
            engine::SpriteRenderer* tile = ref.Get();
            if (!tile)
                continue;
            float y = tile->Owner().Position().y;
            // A tile more than one and a half heights away jumps by three, to the other end of the
            // band. With a height of 10, tiles at -10, 0 and 10 and the target at 6, the lowest
            // passes its limit of 5 and goes to 20. A tile jumps at most once per call, so after a
            // long camera leap the band needs several updates to catch up.
            if (target.y > y + 1.5f * h)
                y += 3.0f * h;
            else if (target.y < y - 1.5f * h)
                y -= 3.0f * h;
            tile->Owner().SetPosition({x, y});
        }
    }
}

// The last position stays that of the old target, so the next update moves the groups by the
// distance between the two targets.
void ParallaxBehaviour::SetTarget(engine::SceneObject* target)
{
    if (!IsIgnoreChangeTrigger)
        m_Target = target;
}

void ParallaxBehaviour::ResetTarget()
{
    if (engine::SceneObject* camera = MainCameraObject(); camera && !IsIgnoreChangeTrigger)
        m_Target = camera;
}

WeatherType ParallaxBehaviour::GetCurrentWeather() const
{
    for (const ParallaxGroup& group : Groups)
        for (const auto& ref : group.Objects)
            if (const engine::SceneObject* o = ref.Get())
                if (const auto* part = o->GetComponent<ITierParallaxPart>())
                    return part->Weather();
    return WeatherType::Day;
}

void ParallaxBehaviour::OnUpdate()
{
    // The last position is not updated while locked, so the first update after unlocking covers
    // all the movement made in between.
    if (m_IsInit && !m_IsLockedParallax && m_Target)
        UpdatePosition(TargetPosition() - m_TargetPositionLast);
}

} // namespace durnhold
