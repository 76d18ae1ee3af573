#pragma once
// Destroys its whole scene object when the object's animator enters a state tagged TagName: effects that
// end with their animation.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class DestroyAfterAnimation : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DestroyAfterAnimation)

    std::string TagName;

    template <class V>
    void Describe(V& v)
    {
        v("TagName", TagName);
    }

protected:
    void OnCreated() override;
};

} // namespace durnhold
