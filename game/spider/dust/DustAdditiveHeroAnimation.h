#pragma once
// The hero's reaction to its Dust balance: every change, earned or spent, fires a trigger of its animator.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {


class DustAdditiveHeroAnimation final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DustAdditiveHeroAnimation)

    std::string Animator;   // path to the animator; empty: this object
    std::string TriggerKey; // the trigger fired at every change

    template <class V>
    void Describe(V& v)
    {
        v("Animator", Animator);
        v("TriggerKey", TriggerKey);
    }

    void Inject(ProfileEntityContainer* container) { m_Container = container; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ProfileEntityContainer* m_Container = nullptr;
    engine::ScopedConnection m_Dust;
};

} // namespace durnhold
