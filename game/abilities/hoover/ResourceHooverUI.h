#pragma once
// The storage indicator the hero carries: a panel shown while the vacuum holds anything, a bar whose width
// shows how full the storage is, a front picture by the vacuum's tier, and a flash when a resource finds the
// storage full.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class ResourceHooverEntity;

class ResourceHooverUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ResourceHooverUI)

    static constexpr const char* ReachedMaximumTrigger = "OnReachedMaximum";

    std::string PanelPath = "Panel";          // shown while something is stored
    std::string ProgresBarPath = "Panel/Bar"; // its width shows the fill
    std::string FrontBarPath = "Panel/Front";
    std::vector<const engine::Sprite*> FrontSprites; // one per vacuum tier
    engine::Vec2 ProgresValue{0.05f, 0.9f};   // the bar's width when empty and when full

    template <class V>
    void Describe(V& v)
    {
        v("Panel", PanelPath);
        v("ProgresBar", ProgresBarPath);
        v("FrontBar", FrontBarPath);
        v("FrontSprites", FrontSprites);
        v("ProgresValue", ProgresValue);
    }

    void Init(ResourceHooverEntity& vacuum);
    void UpdateProgress();
    void ReachedMaximum();
    // The fill of count out of size as a bar width; a storage of no size shows full.
    static float BarWidth(engine::Vec2 progresValue, std::size_t count, int size);
    bool IsPanelShown() const;
    float BarWidthNow() const;
    int ReachedMaximumCount() const { return m_ReachedMaximum; }

protected:
    void OnDestroyed() override;

private:
    engine::SpriteRenderer* Renderer(const std::string& path) const;

    ResourceHooverEntity* m_Vacuum = nullptr; // valid while the connections below are
    engine::ScopedConnection m_Changed, m_Filled;
    int m_ReachedMaximum = 0;
};

} // namespace durnhold
