#pragma once
// One lamp of the core: hidden until the core is reached, then lit (with the key it stands for) or denied,
// its look pulsing between MinAlpha and full while the lamp is active and enabled.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace durnhold {

class CoreKeyView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CoreKeyView)

    // Paths from the lamp's object; empty: the lamp's own object.
    std::string AccessRendererPath;
    std::string DeniedRendererPath;
    std::string KeyObjectPath;
    float MinAlpha = 0.0f; // the pulse's lowest alpha
    float Speed = 1.0f;    // 1/s: one rise or fall lasts 1/Speed seconds

    template <class V>
    void Describe(V& v)
    {
        v("AccessRenderer", AccessRendererPath);
        v("DeniedRenderer", DeniedRendererPath);
        v("KeyObject", KeyObjectPath);
        v("MinAlpha", MinAlpha);
        v("Speed", Speed);
    }

    // Hides both looks and the key.
    void Init();
    // Lit (with the key shown) or denied, pulsing.
    void SetAccess(bool access);

    engine::SpriteRenderer* AccessRenderer();
    engine::SpriteRenderer* DeniedRenderer();
    engine::SceneObject* KeyObject();
    bool IsPulsing() const;

private:
    engine::async::Routine FadeRoutine(engine::Ref<engine::SpriteRenderer> renderer);
    engine::SpriteRenderer* Find(const std::string& path);
    // Speed at or below 0 would never end a rise: it is reported once and 1 is used.
    float PulseSpeed();

    engine::async::RoutineHandle m_Fade;
    bool m_SpeedReported = false;
};

} // namespace durnhold
