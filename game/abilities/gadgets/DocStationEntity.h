#pragma once
// One dock station: a carried gadget that, switched on, links at each lifetime step to the hero within Range
// and raises OnBuff(true) once, or OnBuff(false) when the hero has left the range.
#include "engine/core/Event.h"
#include "game/abilities/gadgets/CarriedGadgetEntity.h"

namespace durnhold {

class DocStation;
class PlayerEntity;

class DocStationEntity final : public CarriedGadgetEntity {
public:
    DocStationEntity(DocStation& view, PlayerEntity* player);

    void SetParams(float lifetime, float range)
    {
        LifetimeMax = lifetime;
        Range = range;
    }
    void TryUpdateLink();
    void Unbuff();
    bool CanPick() const { return !m_PickLocked; }

    bool IsBuffActive() const { return m_IsBuffActive; }
    DocStation* View() const;

    float Range = 0.0f;

    engine::Event<bool> OnBuff;

protected:
    // It keeps serving the hero while held: the bonus goes only when it is switched on out of range, or breaks.
    void SwitchView(bool on) override;
    void ShowRuinFx() override;
    void OnLifetimeStep(std::stop_token token) override;
    void OnBreaking() override;

private:
    PlayerEntity* m_Player;
    bool m_IsBuffActive = false;
};

} // namespace durnhold
