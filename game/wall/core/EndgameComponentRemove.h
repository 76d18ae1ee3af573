#pragma once
// After the end of the game (the chosen profile's IsEndGame), destroys the listed components when it
// starts, so the scene loaded after the end loses them. A listed component that is missing is skipped.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class ProfileEntityContainer;

class EndgameComponentRemove final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(EndgameComponentRemove)

    // A component by the path of its object from this one and its type name.
    struct ComponentEntry {
        std::string Object;
        std::string Component;

        template <class V>
        void Describe(V& v)
        {
            v("Object", Object);
            v("Component", Component);
        }
    };

    std::vector<ComponentEntry> Components;

    template <class V>
    void Describe(V& v)
    {
        v("Components", Components);
    }

    void Inject(ProfileEntityContainer* container) { m_Container = container; }

protected:
    void OnStarted() override;

private:
    ProfileEntityContainer* m_Container = nullptr;
};

} // namespace durnhold
