#pragma once
// Closed outlines as colliders: the shape of a chunk of tiles, one loop per island of solid cells (holes are
// loops too). Setting the loops rebuilds the collider, so a chunk is rebuilt when its cells change.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class ChainCollider : public Collider {
public:
    using Loop = std::vector<Vec2>;

    ChainCollider() = default;
    explicit ChainCollider(std::vector<Loop> loops) : m_Loops(std::move(loops)), m_LoopCount(m_Loops.size()) {}

    // Points in the object's space, shifted by the offset; each loop closes on itself.
    std::span<const Loop> Loops() const { return {m_Loops.data(), m_LoopCount}; }
    void SetLoops(std::vector<Loop> loops);
    // The same, copied into the buffers the collider already holds: it allocates only for more loops, or
    // longer ones, than it ever held.
    void AssignLoops(std::span<const Loop> loops);
    // Room for that many loops of that many points each, so that assigning as many allocates nothing.
    void ReserveLoops(std::size_t loops, std::size_t points);

protected:
    void AddShapes(b2Body& body, const b2FixtureDef& def) override;

private:
    std::vector<Loop> m_Loops; // the first m_LoopCount are the loops; the rest keep their room
    std::size_t m_LoopCount = 0;
};

} // namespace engine
