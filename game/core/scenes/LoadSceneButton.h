#pragma once
// The UI button that asks for a scene switch: a click on the button of its object, while it is active, asks
// the switcher for its scene. The tutorial locks and unlocks it through IsActive, which also sets the
// button's interactable state.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"

namespace engine::ui {
class Button;
}

namespace durnhold {

class LoadSceneEntity;

class LoadSceneButton final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(LoadSceneButton)

    void Inject(LoadSceneEntity* loadScene) { LoadScene = loadScene; }

    std::string loadingSceneName;
    bool isNeedInitSession = false;

    bool IsActive() const { return IsActiveCached; }
    void SetIsActive(bool active);

    template <class V>
    void Describe(V& v)
    {
        v("loadingSceneName", loadingSceneName);
        v("isNeedInitSession", isNeedInitSession);
    }

protected:
    void OnCreated() override;

private:
    void OnClick();

    LoadSceneEntity* LoadScene = nullptr;
    engine::Ref<engine::ui::Button> Button;
    engine::ScopedConnection m_Click;
    bool IsActiveCached = false;
};

} // namespace durnhold
