#pragma once
// What the dock station and the seismic generator share at run time: out of the hatch a gadget lives
// LifetimeMax seconds of unheld time, stepping every 50 ms of real time while its view lives; set down outside
// the Spider it switches on, picked up it switches off, and it breaks once, raising OnRuin.
#include <optional>
#include <stop_token>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/abilities/hoover/ICarriedItem.h"

namespace durnhold {

class CarriedGadgetView;

class CarriedGadgetEntity : public ICarriedItem {
public:
    static constexpr int TimerDelay = 50; // ms of real time between two lifetime steps

    ~CarriedGadgetEntity() override;
    CarriedGadgetEntity(const CarriedGadgetEntity&) = delete;
    CarriedGadgetEntity& operator=(const CarriedGadgetEntity&) = delete;

    void Destroy(bool showFx);

    // ICarriedItem
    engine::Vec2 Position() const override;
    bool PickLocked() const override { return m_PickLocked; }
    void PushOut(engine::Vec3 position, float force) override;

    bool IntoTheSpider() const;
    bool IntoTheSpawner() const;
    bool IsPicked() const { return m_IsPicked; }
    bool IsActive() const { return m_IsActive; }
    float Lifetime() const { return m_Lifetime; }
    CarriedGadgetView* GadgetView() const { return m_View.Get(); }

    float LifetimeMax = 0.0f;

    engine::Event<CarriedGadgetEntity&> OnRuin;
    engine::Event<CarriedGadgetEntity&> OnTake;

protected:
    explicit CarriedGadgetEntity(CarriedGadgetView& view);

    void TryActivate();
    void Activate();
    void OnPickGadget();
    void OnDropGadget();
    void OnTakeFromSpawner();

    // The view's own look of switching on and off (off only when the vacuum picks it up).
    virtual void SwitchView(bool on) = 0;
    virtual void ShowRuinFx() = 0;
    // Each lifetime step, once the unheld time is counted and before the end of its life is checked.
    virtual void OnLifetimeStep(std::stop_token token) = 0;
    // On its way to ruin, switched off, before OnRuin is raised.
    virtual void OnBreaking() {}

    float m_Lifetime = 0.0f;
    bool m_IsPicked = false;
    bool m_IsActive = false;
    bool m_PickLocked = false;

private:
    engine::async::Task<void> LaunchLifetimer(engine::Ref<CarriedGadgetView> view, std::stop_token token);
    void Unsubscribe();

    engine::Ref<CarriedGadgetView> m_View;
    std::optional<std::stop_source> m_LifetimeToken;
    engine::async::Task<void> m_Lifetimer;
    bool m_IsDestroyed = false;
    engine::ScopedConnection m_Exit, m_Drop, m_Pick, m_Take;
};

} // namespace durnhold
