#pragma once
// The dash-down hook's picture: fixed in the wall once it is made, in flight once the machine starts reeling
// it back. The renderer is the sprite renderer on the hook's own object.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h" // complete: the field list resolves references by type

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class HookView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HookView)

    const engine::Sprite* HookWall = nullptr; // the hook fixed in the wall
    const engine::Sprite* HookAir = nullptr;  // the hook in flight

    template <class V>
    void Describe(V& v)
    {
        v("HookWall", HookWall);
        v("HookAir", HookAir);
    }

    // Shows the hook in flight, when the renderer is still there.
    void Disable();
    engine::SpriteRenderer* Renderer() const;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    engine::Ref<engine::SpriteRenderer> m_Renderer;
};

} // namespace durnhold
