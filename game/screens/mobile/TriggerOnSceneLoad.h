#pragma once
// Runs the phone layout's scene steps as scenes load: the menu's version canvas is fitted at once, and the
// game scene's settings button is taken off at the end of the loading frame. Other scenes are left alone.
// Under the porting root it hears every load of the process.
#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

namespace durnhold {

class TriggerOnSceneLoad final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TriggerOnSceneLoad)

    void Inject(engine::SceneManager* scenes) { Scenes = scenes; }

    template <class V>
    void Describe(V&)
    {
    }

    engine::SceneManager* Scenes = nullptr;
    void OnSceneLoaded(engine::Scene& scene);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::async::Routine RemoveAtEndOfFrame();

    engine::ScopedConnection m_Loaded;
};

} // namespace durnhold
