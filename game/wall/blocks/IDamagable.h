#pragma once
// Something the drills, bombs and gadgets can break: it takes damage from an attacker's position and tells
// once, through OnDeath, that it died.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace durnhold {

class BlockEntity;

class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual engine::Event<IDamagable&>& OnDeath() = 0;
    virtual int CurrentHealth() const = 0;
    // The callback hears of the death of the block that the hit killed.
    virtual void TakeDamage(int damage, engine::Vec2 attacker, const std::function<void(BlockEntity&)>& callback) = 0;
};

} // namespace durnhold
