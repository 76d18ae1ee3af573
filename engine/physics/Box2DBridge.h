#pragma once
// What the physics sources share to talk to Box2D: conversions, the collider behind a fixture, and a walk of
// the broad phase. Included by engine/physics sources only; nothing outside sees Box2D through it.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

class Collider;

namespace box2d {

inline Collider* ColliderOf(b2Fixture* fixture)
{
    return fixture ? reinterpret_cast<Collider*>(fixture->GetUserData().pointer) : nullptr;
}

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Walks the broad phase with the child index that b2World::QueryAABB leaves out, which chain shapes need.
template <class Fn>
struct ProxyQuery {
    const b2BroadPhase& broadPhase;
    Fn fn;
    bool QueryCallback(int32 proxyId)
    {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        fn(*proxy->fixture, proxy->childIndex);
        return true;
    }
};

template <class Fn>
void QueryProxies(const b2World& world, const b2AABB& box, Fn fn)
{
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    ProxyQuery<Fn> query{broadPhase, std::move(fn)};
    broadPhase.Query(&query, box);
}

// A ray through the broad phase as b2World::RayCast casts it, but asking `accept` about each fixture before
// its shape is tested: fixtures a query leaves out (other layers) cost no shape test. `report` is
// b2RayCastCallback::ReportFixture's contract (its result clips, ignores or ends the ray).
template <class Accept, class Report>
struct FilteredRayCast {
    const b2BroadPhase& broadPhase;
    Accept accept;
    Report report;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId)
    {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        if (!accept(*fixture))
            return input.maxFraction;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex))
            return input.maxFraction;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        return report(fixture, point, output.normal, fraction);
    }
};

template <class Accept, class Report>
void RayCastFiltered(const b2World& world, const b2Vec2& from, const b2Vec2& to, Accept accept, Report report)
{
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    FilteredRayCast<Accept, Report> callback{broadPhase, std::move(accept), std::move(report)};
    b2RayCastInput input;
    input.maxFraction = 1.0f;
    input.p1 = from;
    input.p2 = to;
    broadPhase.RayCast(&callback, input);
}

} // namespace box2d
} // namespace engine
