#pragma once
// Where and how one sound request plays: attached to a scene object that carries it, or at a position,
// positional or flat. A value, copied with every request.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace durnhold {

struct AudioContext {
    engine::Ref<engine::SceneObject> Transform; // the object the sound rides on; none for a free sound
    engine::Vec2 Position;                      // world units
    bool Is3D = false;                          // positional, full spatial blend; else flat

    AudioContext() = default;
    AudioContext(engine::Vec2 position, bool is3D, engine::SceneObject* transform = nullptr)
        : Transform(transform), Position(position), Is3D(is3D) {}

    // Music and interface sounds: no object, at the origin, flat.
    static AudioContext Default() { return {}; }
};

} // namespace durnhold
