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

} // namespace box2d
} // namespace engine
