#pragma once
// One layer of a parallax background: objects that move by a share of the camera's movement, or an endless
// vertical band of three tiles that leapfrog each other around the camera.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace durnhold {

struct ParallaxGroup {
    float ParallaxSpeed = 0.0f;                        // share of the camera's movement
    std::vector<engine::Ref<engine::SceneObject>> Objects;
    bool RepeatStepEdge = false;                       // an endless vertical band
    // Decoration placed once on a random tile of a band: makes the object under the given parent, or null.
    std::function<engine::SceneObject*(engine::SceneObject& parent)> OnceObject;
    std::vector<engine::Ref<engine::SpriteRenderer>> Renderers;            // the band's tiles, made at start
    std::optional<std::vector<engine::Vec2>> StartRenderersLocalPositions; // non-band groups, from Init
    engine::Vec2 Size;                                 // world units, bounds of a band tile
};

} // namespace durnhold
