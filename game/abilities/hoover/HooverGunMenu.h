#pragma once
// The vacuum's picture on a menu screen: the back and front images of the vacuum relic's current tier,
// switched when the tier changes; a tier beyond the pictures keeps the previous ones.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

class HooverGunMenu final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HooverGunMenu)

    engine::Vec2 SizeDelta{171.0f, 171.0f}; // the back image's size
    std::string BackPath = "Back";
    std::string FrontPath = "Front";
    const ShopRelicElement* VacuumRelic = nullptr;
    std::vector<SpriteFrontBack> Levels; // one per tier

    template <class V>
    void Describe(V& v)
    {
        v("SizeDelta", SizeDelta);
        v("Back", BackPath);
        v("Front", FrontPath);
        v("VacuumRelic", VacuumRelic);
        v("Levels", Levels);
    }

    int CurrentTier() const { return m_CurrentTier; }

protected:
    void OnUpdate() override;

private:
    int m_CurrentTier = -1;
};

} // namespace durnhold
