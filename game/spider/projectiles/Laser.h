#pragma once
// A laser ray: one cast along its direction damages the nearest living receivers up to its penetration, the
// beam is drawn up to the last one it was allowed to hit (or its full reach), blinks once and goes. Its
// timers are fields counted every frame in real time, so they run on while the game is paused.
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class LaserDescription;

class Laser : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Laser)
    static constexpr int MaxPenetrationCount = 100;

    template <class V>
    void Describe(V&)
    {
    }

    void Cast(const LaserDescription& description, engine::Vec2 direction, float damage, float width, int penetration,
              bool instantKill);

    const LaserDescription* Description() const { return m_Description; }
    float Damage() const { return m_Damage; }
    float Width() const { return m_Width; }
    bool IsInstantKill() const { return m_IsInstantKill; }
    // Units from the laser to where the beam ends.
    float Length() const { return m_Length; }
    // Receivers damaged by the last cast.
    int HitCount() const { return m_HitCount; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    engine::SpriteRenderer* m_View = nullptr;
    const LaserDescription* m_Description = nullptr;
    float m_Damage = 0.0f;
    float m_Width = 0.0f;
    bool m_IsInstantKill = false;
    float m_Length = 0.0f;
    int m_HitCount = 0;
    // Real times of the blink's steps; below 0: done.
    double m_HideAt = -1.0, m_ShowAt = -1.0, m_RemoveAt = -1.0;
};

} // namespace durnhold
