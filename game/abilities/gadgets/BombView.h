#pragma once
// The bomb's scene object: a carried gadget that flashes red while it counts down and shows the explosion
// effect with its sound.
#include <optional>
#include <stop_token>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/abilities/gadgets/CarriedGadgetView.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class BombDescription;

class BombView final : public CarriedGadgetView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BombView)

    static constexpr double FlashStep = 0.3; // s of real time between two colours
    static constexpr engine::Color FlashColor{1.0f, 0.0f, 0.0f, 1.0f};

    std::string RendererPath;                       // the sprite that flashes; empty: this object's
    const engine::templates::Template* Fx = nullptr; // an FxExplosion

    template <class V>
    void Describe(V& v)
    {
        DescribeGadget(v);
        v("Renderer", RendererPath);
        v("Fx", Fx);
    }

    void Init(engine::SceneObject& bombSpawner, const BombDescription& description);
    // The first push out of the hatch.
    void Activate() { TakeFromSpawner(); }
    bool IsActivated() const { return !IntoTheSpawner(); }
    void RenderTickable();
    void StopRenderTickable();
    void RenderExplosion(float radius);
    bool IsFlashing() const { return m_Flashing.has_value(); }
    engine::SpriteRenderer* Renderer() const;
    engine::Color StartColor() const { return m_StartColor; }

protected:
    void OnDestroyed() override;
    bool ReparentWhileInSpawner() const override { return true; }

private:
    engine::async::Task<void> Flash(std::stop_token token);

    const BombDescription* m_Description = nullptr;
    engine::Color m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<std::stop_source> m_Flashing;
    engine::async::Task<void> m_FlashTask;
};

} // namespace durnhold
