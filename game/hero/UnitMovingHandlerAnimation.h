#pragma once
// Animates the hero's walk: every frame the animator's two direction floats take the hero's moving
// direction, so the walk state and its blend follow the way the hero goes.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hero/PlayerEntity.h" // complete: the container resolves the injected service by type

namespace engine {
class Animator;
}

namespace durnhold {

class UnitMovingHandlerAnimation : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(UnitMovingHandlerAnimation)

    std::string Horizontal = "Horizontal"; // the animator float of the x part
    std::string Vertical = "Vertical";     // the animator float of the y part

    // None outside a run: the animator is then left alone.
    void Inject(PlayerEntity* entity) { m_Entity = entity; }

    template <class V>
    void Describe(V& v)
    {
        v("Horizontal", Horizontal);
        v("Vertical", Vertical);
    }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Animator> m_Animator; // on this object or a child
    PlayerEntity* m_Entity = nullptr;         // the game scene's hero service, which outlives its objects
};

} // namespace durnhold
