#pragma once
// The picture of every explosion: short bursts scattered over the explosion's disc, one after another with
// small random waits in scaled time, and the effect gone a while after the last. It deals no damage. Bursts
// come from their template's pool and go back with the effect; the effect's timers are fields counted each
// frame, so a pooled effect allocates nothing once warm.
#include <cstddef>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace durnhold {

class FxExplosion : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(FxExplosion)
    FxExplosion();

    static constexpr float BlowsDelayTimeMultiplier = 10.0f; // divisor of the random wait between bursts
    static constexpr float DefaultDensity = 0.7f;
    static constexpr float DefaultDensityOffset = 6.0f;
    static constexpr std::size_t ConcurrentEffects = 6; // effects of one burst template reserved for at once
    static constexpr std::size_t MaxReservedBursts = 256; // bursts reserved per effect at most

    const engine::templates::Template* View = nullptr; // one burst
    float ExplosionSize = 0.0f;  // radius of one burst; the scatter keeps this far inside the explosion radius
    float Density = DefaultDensity;            // base spacing of the scatter grid
    float DensityOffset = DefaultDensityOffset; // randomness divisor of the spacing and the jitter
    bool OnceExplosion = false;  // the central burst only
    bool DestroyByTime = true;   // removed DestroyTime after the last burst
    float DestroyTime = 2.0f;    // s, scaled

    template <class V>
    void Describe(V& v)
    {
        v("View", View);
        v("ExplosionSize", ExplosionSize);
        v("Density", Density);
        v("DensityOffset", DensityOffset);
        v("OnceExplosion", OnceExplosion);
        v("DestroyByTime", DestroyByTime);
        v("DestroyTime", DestroyTime);
    }

    // Starts the effect for an explosion of this radius (world units) at the effect's position.
    void BlowUp(float radius);

    // The scatter points of the last BlowUp, in the order their bursts appear.
    const std::vector<engine::Vec2>& Points() const { return m_Points; }
    // Bursts shown so far, the central one included.
    std::size_t BurstCount() const { return m_BurstCount; }
    // Puts the bursts back; an owner calls it before removing the effect's object itself.
    void ReleaseBursts();

protected:
    void OnPoolCopyMade() override;
    void OnCreated() override;
    void OnUpdate() override;

private:
    void ReserveBursts(float radius, float size);
    void MakeBurst(const engine::Vec2* at);
    void Remove();

    std::vector<engine::Vec2> m_Points;
    std::vector<engine::Ref<engine::SceneObject>> m_Bursts;
    std::size_t m_Next = 0;       // the next point to show
    std::size_t m_BurstCount = 0;
    float m_Wait = 0.0f;          // s of scaled time before the next burst
    float m_DestroyIn = -1.0f;    // s of scaled time before the effect goes; below 0: not counting
    bool m_Scattering = false;
};

} // namespace durnhold
