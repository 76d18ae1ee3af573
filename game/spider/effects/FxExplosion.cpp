#include "game/spider/effects/FxExplosion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplatePool.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
constexpr std::size_t ReservedPoints = 128;

float Random01() { return engine::Random::Global().Range(0.0f, 1.0f); }
} // namespace

void FxExplosion::OnCreated()
{
    // A grid step that cannot grow would never end the scatter; a zero divisor gives no number at all.
    if (!(Density > 0.0f)) {
        Log::e(engine::Component::Describe() + ": FxExplosion.Density is " + std::to_string(Density) + ", it must be above 0; " +
               std::to_string(DefaultDensity) + " is used");
        Density = DefaultDensity;
    }
    if (DensityOffset == 0.0f || !std::isfinite(DensityOffset)) {
        Log::e(engine::Component::Describe() + ": FxExplosion.DensityOffset is " + std::to_string(DensityOffset) + ", it must not be 0; " +
               std::to_string(DefaultDensityOffset) + " is used");
        DensityOffset = DefaultDensityOffset;
    }
}

FxExplosion::FxExplosion()
{
    // Reserved where the effect is made, not in its created hook: a pooled effect's first use comes in the
    // middle of play, long after the copy was made.
    m_Points.reserve(ReservedPoints);
    m_Bursts.reserve(ReservedPoints);
}

void FxExplosion::OnPoolCopyMade()
{
    // The bursts are taken under this object: room for as many as an effect reserves for, made with the copy.
    Owner().ReserveChildren(Owner().Children().size() + MaxReservedBursts);
}

void FxExplosion::MakeBurst(const engine::Vec2* at)
{
    ++m_BurstCount;
    if (!View)
        return;
    engine::SceneObject& self = Owner();
    engine::SceneObject& burst = self.OwnerScene().Pools().TakeLocal(*View, &self);
    if (at)
        burst.SetPosition(*at);
    m_Bursts.emplace_back(&burst);
}

void FxExplosion::BlowUp(float radius)
{
    if (!Owner().ActiveSelf())
        Owner().SetActive(true); // an effect inside another object waits inactive between uses
    ReleaseBursts();
    m_Points.clear();
    m_Next = 0;
    m_BurstCount = 0;
    m_Wait = 0.0f;
    m_DestroyIn = -1.0f;
    m_Scattering = false;

    MakeBurst(nullptr);
    if (OnceExplosion || !std::isfinite(radius)) {
        if (DestroyByTime)
            m_DestroyIn = DestroyTime;
        return;
    }
    const engine::Vec2 c = Owner().Position();
    const float s = ExplosionSize, r = radius;
    const float jitter = DensityOffset * 0.5f;
    for (float x = s - r; x < r - s;) {
        const float jx = Random01(), jy = Random01();
        for (float y = s - r; y < r - s;) {
            const float px = x + jx / jitter, py = y + jy / jitter;
            if (px * px + py * py < r * r)
                m_Points.push_back({c.x + px, c.y + py});
            y += Density + Random01() / DensityOffset;
        }
        x += Density + Random01() / DensityOffset;
    }
    ReserveBursts(r, s);
    // A uniform shuffle, as ordering by fresh random keys gives.
    auto& random = engine::Random::Global();
    for (std::size_t i = m_Points.size(); i > 1; --i)
        std::swap(m_Points[i - 1], m_Points[static_cast<std::size_t>(random.Next(static_cast<int>(i)))]);
    m_Scattering = true;
    OnUpdate(); // the scatter starts at once, as the routine's first step runs when it is started
}

void FxExplosion::ReserveBursts(float radius, float size)
{
    if (!View || !(radius > size) || !(Density > 0.0f))
        return;
    // The most bursts a disc of this radius can take (the grid steps at least Density apart), for a few
    // effects at once: their scatter and wait are random, so the most ever out would otherwise keep rising
    // for a while and each new height would make copies in the middle of play.
    const float side = std::ceil(2.0f * (radius - size) / Density) + 1.0f;
    const float most = std::min(side * side + 1.0f, static_cast<float>(MaxReservedBursts));
    const std::size_t want = static_cast<std::size_t>(most) * ConcurrentEffects;
    engine::TemplatePool& pool = Owner().OwnerScene().Pools().For(*View);
    if (pool.Size() < want)
        pool.Reserve(want);
}

void FxExplosion::OnUpdate()
{
    if (m_Scattering) {
        if (m_Wait > 0.0f) {
            m_Wait -= engine::Time::DeltaTime();
            if (m_Wait > 0.0f)
                return;
        }
        while (m_Next < m_Points.size()) {
            MakeBurst(&m_Points[m_Next++]);
            const float w = (Random01() - 0.5f) / BlowsDelayTimeMultiplier;
            if (w > 0.0f) {
                m_Wait = std::min(w, 1.0f);
                return;
            }
        }
        m_Scattering = false;
        if (DestroyByTime)
            m_DestroyIn = DestroyTime;
        return; // the destroy wait starts after this frame, as a wait started by the routine would
    }
    if (m_DestroyIn >= 0.0f) {
        m_DestroyIn -= engine::Time::DeltaTime();
        if (m_DestroyIn <= 0.0f)
            Remove();
    }
}

void FxExplosion::ReleaseBursts()
{
    for (auto& ref : m_Bursts)
        if (engine::SceneObject* burst = ref.Get(); burst && burst->Parent() == &Owner())
            engine::TemplatePool::Release(*burst);
    m_Bursts.clear();
}

void FxExplosion::Remove()
{
    m_DestroyIn = -1.0f;
    ReleaseBursts();
    // A pooled or free-standing effect goes (back to its pool); one inside another object (an explosion's)
    // only goes out, as a destroyed part would leave that object's pooled copy without it.
    engine::SceneObject& self = Owner();
    if (self.GetComponent<engine::PooledCopy>() || !self.Parent())
        engine::TemplatePool::Release(self);
    else
        self.SetActive(false);
}

} // namespace durnhold
