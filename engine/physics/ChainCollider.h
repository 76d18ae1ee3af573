#pragma once
// Closed outlines as colliders: the shape of a chunk of tiles, one loop per island of solid cells (holes are
// loops too). Setting the loops rebuilds the collider, so a chunk is rebuilt when its cells change.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class ChainCollider : public Collider {
public:
    using Loop = std::vector<Vec2>;

    ChainCollider() = default;
    explicit ChainCollider(std::vector<Loop> loops) : m_Loops(std::move(loops)) {}

    // Points in the object's space, shifted by the offset; each loop closes on itself.
    const std::vector<Loop>& Loops() const { return m_Loops; }
    void SetLoops(std::vector<Loop> loops);

protected:
    void AddShapes(b2Body& body, const b2FixtureDef& def) override;

private:
    std::vector<Loop> m_Loops;
};

} // namespace engine
