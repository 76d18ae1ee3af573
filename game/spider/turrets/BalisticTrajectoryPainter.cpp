/*
 * Places a row of dots along a projectile's predicted arc, one per equal time step. Init must come
 * first: it sets the speed and spacing, finds the dots' parent and takes the dots from the pool.
 * Repaint moves them whether or not they are visible, while Show and Hide only switch them on and
 * off. UnpinForTime stops repainting and detaches the parent until OnUpdate brings it back.
 */
#include "game/spider/turrets/BalisticTrajectoryPainter.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplatePool.h"
#include "game/core/log/Log.h"
#include "game/spider/attacks/IParamsProvider.h"

namespace durnhold {

engine::SceneObject* BalisticTrajectoryPainter::Parent() const { return m_Parent.Get(); }

void BalisticTrajectoryPainter::Init(const IParamsProvider& provider, int dotCount, float dotsInterval, float paintOffset)
{
    // Only the address is kept, so the provider must live as long as Repaint can be called.
    m_ParamsProvider = &provider;
    m_DotsInterval = dotsInterval;
    m_PaintOffset = paintOffset;
    // The middle of the speed range: 10 and 14 give 12.
    m_BaseSpeed = ProjectileDescription ? (ProjectileDescription->Speed.x + ProjectileDescription->Speed.y) / 2.0f : 0.0f;
    if (!m_Parent.Get()) {
        engine::SceneObject* parent = DotsParent.empty() ? &Owner() : Owner().FindChild(DotsParent);
        if (!parent) {
            Log::e("[BalisticTrajectoryPainter] " + Owner().Name() + ": field 'DotsParent': no child '" + DotsParent +
                   "'; the dots hang on the turret");
            parent = &Owner();
        }
        m_Parent = engine::Ref<engine::SceneObject>(parent);
    }
    // A later Init updates the provider, speed, spacing and offset, but keeps the existing dots
    // and ignores a new dotCount.
    if (!m_Dots.empty())
        return;
    if (!DotPrefab) {
        if (dotCount > 0)
            Log::e("[BalisticTrajectoryPainter] " + Owner().Name() + ": field 'DotPrefab': missing; no aim dots");
        return;
    }
    m_Dots.reserve(dotCount > 0 ? static_cast<std::size_t>(dotCount) : 0u);
    for (int i = 0; i < dotCount; ++i) {
        engine::SceneObject& dot = OwnerScene().Pools().TakeLocal(*DotPrefab, Parent());
        dot.SetActive(false);
        m_Dots.emplace_back(&dot);
    }
}

void BalisticTrajectoryPainter::Show()
{
    m_Shown = true;
    for (auto& dot : m_Dots)
        if (engine::SceneObject* d = dot.Get())
            d->SetActive(true);
}

void BalisticTrajectoryPainter::Hide()
{
    m_Shown = false;
    for (auto& dot : m_Dots)
        if (engine::SceneObject* d = dot.Get())
            d->SetActive(false);
}

void BalisticTrajectoryPainter::Repaint(engine::Vec2 direction, float gravityPower)
{
    engine::SceneObject* parent = Parent();
    // While unpinned, the dots keep the arc last painted.
    if (!m_IsPinned || !parent)
        return;
    const float s = m_ParamsProvider ? m_ParamsProvider->ApplyParameter(Speed, m_BaseSpeed) : m_BaseSpeed;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A direction of almost no length would divide by about zero; it becomes zero, and the dots
    // then show the fall alone.
    const engine::Vec2 u = length > 1e-5f ? engine::Vec2{direction.x / length, direction.y / length} : engine::Vec2{0.0f, 0.0f};
    const engine::Vec2 p0 = parent->Position();
    const engine::Vec2 g = ProjectileDescription ? ProjectileDescription->Gravity : engine::Vec2{0.0f, 0.0f};
    for (std::size_t i = 0; i < m_Dots.size(); ++i) {
        engine::SceneObject* dot = m_Dots[i].Get();
        if (!dot)
            continue;
        // With offset 0.1 and interval 0.05, dot 2 stands at t = 0.2. At speed 10 to the right,
        // gravity (0, 10) and power 1, it lies 2 across and 0.2 down. Gravity is subtracted, so a
        // positive y pulls down.
        const float t = m_PaintOffset + static_cast<float>(i) * m_DotsInterval;
        const float fall = 0.5f * t * t * gravityPower;
        dot->SetPosition({p0.x + u.x * s * t - g.x * fall, p0.y + u.y * s * t - g.y * fall});
    }
}

void BalisticTrajectoryPainter::UnpinForTime(float time)
{
    engine::SceneObject* parent = Parent();
    if (!parent)
        return;
    m_IsPinned = false;
    // The turret itself cannot be detached; if it is the parent, only repainting stops.
    if (parent != &Owner())
        parent->SetParent(nullptr, true);
    // A further call before this moment starts the wait anew.
    m_PinAt = engine::Time::RealTime() + time;
}

void BalisticTrajectoryPainter::OnUpdate()
{
    if (m_IsPinned || engine::Time::RealTime() < m_PinAt)
        return;
    if (engine::SceneObject* parent = Parent(); parent && parent != &Owner()) {
        parent->SetParent(&Owner(), false);
        // Puts the arc's start back on the turret, wherever the parent was left.
        parent->SetLocalPosition({0.0f, 0.0f});
    }
    m_IsPinned = true;
}

void BalisticTrajectoryPainter::OnDestroyed()
{
    // A detached parent is outside the turret's hierarchy and would outlive it, so it is destroyed
    // here; a pinned one goes with the turret.
    if (engine::SceneObject* parent = Parent(); parent && !m_IsPinned && parent->Parent() != &Owner() && parent != &Owner())
        if (!parent->IsDestroyed())
            parent->OwnerScene().Destroy(*parent);
}

engine::Vec2 BalisticTrajectoryPainter::DotPosition(std::size_t i) const
{
    // An index out of range or a dot that is gone gives the origin, which looks the same as a dot
    // standing there.
    engine::SceneObject* dot = i < m_Dots.size() ? m_Dots[i].Get() : nullptr;
    return dot ? dot->Position() : engine::Vec2{0.0f, 0.0f};
}

} // namespace durnhold
