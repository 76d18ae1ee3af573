#pragma once
// The 32 physics layers: their names and which pairs of layers collide. A scene object's layer is its
// collider's layer; the world's contact filter and every query read these.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// One bit per layer, bit n for layer n.
using LayerMask = std::uint32_t;

class PhysicsLayers {
public:
    static constexpr int Count = 32;
    static constexpr int DefaultLayer = 0;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr LayerMask AllLayers = 0xFFFFFFFFu;
    // What a query looks at unless told otherwise: everything but the "Ignore Raycast" layer.
    static constexpr LayerMask DefaultRaycastLayers = ~(LayerMask{1} << IgnoreRaycastLayer);

    PhysicsLayers();

    // Empty for an unnamed or out-of-range layer.
    const std::string& LayerToName(int layer) const;
    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    // Out-of-range layers are ignored.
    void SetLayerName(int layer, std::string name);

    // Symmetric: layers a and b collide exactly when b and a do. Out of range: false.
    bool Collide(int a, int b) const;
    LayerMask CollisionMask(int layer) const;
    void SetCollision(int a, int b, bool collide);

    static bool IsValid(int layer) { return layer >= 0 && layer < Count; }

private:
    std::array<std::string, Count> m_Names;
    std::array<LayerMask, Count> m_Matrix;
};

} // namespace engine
