#pragma once
// Scrolls the scroll view on its object with the alternative stick: at one speed for any push (the push's
// direction only), per second of real time times the view's sensitivity, until the stick is released.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/ui/ScrollRect.h"

namespace engine::input {
struct InputCallbackContext;
}

namespace durnhold {

class INavigationInput;

class ScrollViewStickPosition final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ScrollViewStickPosition)

    void Inject(INavigationInput* navInput) { PlayerInput = navInput; }

    engine::ui::ScrollRect* Rect() const { return m_Rect.Get(); }
    engine::Vec2 CurrentInputNormalized() const { return m_CurrentInputNormalized; }

    template <class V>
    void Describe(V&)
    {
    }

    void OnUpdate() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnStick(const engine::input::InputCallbackContext& ctx);

    INavigationInput* PlayerInput = nullptr;
    engine::Ref<engine::ui::ScrollRect> m_Rect;
    engine::Vec2 m_CurrentInputNormalized;
    engine::ScopedConnection m_Stick;
};

} // namespace durnhold
