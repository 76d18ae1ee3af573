/*
 * Keeps the layer names and one collision mask per layer, together a symmetric bit matrix. Lookups
 * outside the range give an empty name, false or 0, and writes there are dropped.
 */
#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {
const std::string g_NoName;
}

PhysicsLayers::PhysicsLayers()
{
    // Starts with all layers colliding; SetCollision clears bits from there.
    m_Matrix.fill(AllLayers);
    m_Names[DefaultLayer] = "Default";
    m_Names[IgnoreRaycastLayer] = "Ignore Raycast";
}

const std::string& PhysicsLayers::LayerToName(int layer) const
{
    return IsValid(layer) ? m_Names[static_cast<size_t>(layer)] : g_NoName;
}

int PhysicsLayers::NameToLayer(std::string_view name) const
{
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    for (int i = 0; i < Count; ++i)
        if (m_Names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const
{
    LayerMask mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0)
            mask |= LayerMask{1} << layer;
    return mask;
}

void PhysicsLayers::SetLayerName(int layer, std::string name)
{
    if (IsValid(layer))
        m_Names[static_cast<size_t>(layer)] = std::move(name);
}

bool PhysicsLayers::Collide(int a, int b) const
{
    return IsValid(a) && IsValid(b) && (m_Matrix[static_cast<size_t>(a)] & (LayerMask{1} << b)) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const
{
    return IsValid(layer) ? m_Matrix[static_cast<size_t>(layer)] : 0;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide)
{
    if (!IsValid(a) || !IsValid(b))
        return;
    // Writes one direction and is called for both. Separating layers 3 and 5 clears bit 5 of row 3
    // and bit 3 of row 5.
    auto set = [&](int row, int column) {
        auto& bits = m_Matrix[static_cast<size_t>(row)];
        if (collide)
            bits |= LayerMask{1} << column;
        else
            bits &= ~(LayerMask{1} << column);
    };
    set(a, b);
    set(b, a);
}

} // namespace engine
