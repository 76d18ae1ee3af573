#pragma once
// The menu's tutorial runner: the profile and itself, no gameplay services. No container binds it today, so
// the menu tutorial does not run; its scene component TutorialMenuCleaner cleans it up with the scene.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/tutorial/TutorialEntity.h"

namespace durnhold {

class ProfileEntityContainer;

class TutorialMenu final : public TutorialEntity {
public:
    TutorialMenu(TutorialSettings& settings, ProfileEntityContainer& profiles, LoadSceneEntity& loadSceneEntity, engine::Scene* scene);
};

class TutorialMenuCleaner final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TutorialMenuCleaner)

    void Inject(TutorialMenu* tutorial) { Tutorial = tutorial; }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnDestroyed() override
    {
        if (Tutorial)
            Tutorial->CleanUp();
    }

private:
    TutorialMenu* Tutorial = nullptr;
};

} // namespace durnhold
