#include "game/abilities/gadgets/CarriedGadgetEntity.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/abilities/gadgets/CarriedGadgetView.h"

namespace durnhold {

CarriedGadgetEntity::CarriedGadgetEntity(CarriedGadgetView& view) : m_View(&view)
{
    m_Exit = view.OnExitFromSpider.AddScoped([this] { TryActivate(); });
    m_Drop = view.OnDrop.AddScoped([this] { OnDropGadget(); });
    m_Pick = view.OnPick.AddScoped([this] { OnPickGadget(); });
    m_Take = view.OnTakeFromSpawner.AddScoped([this] { OnTakeFromSpawner(); });
    view.SetPickCondition([this] { return !m_PickLocked; });
}

CarriedGadgetEntity::~CarriedGadgetEntity()
{
    // Neither the lifetime steps nor what they started wake into a gadget that is gone.
    if (m_LifetimeToken)
        m_LifetimeToken->request_stop();
    if (CarriedGadgetView* view = m_View.Get())
        view->SetPickCondition({});
}

engine::Vec2 CarriedGadgetEntity::Position() const
{
    const CarriedGadgetView* view = m_View.Get();
    return view ? view->Position() : engine::Vec2{};
}

bool CarriedGadgetEntity::IntoTheSpider() const
{
    const CarriedGadgetView* view = m_View.Get();
    return view && view->IntoTheSpider();
}

bool CarriedGadgetEntity::IntoTheSpawner() const
{
    const CarriedGadgetView* view = m_View.Get();
    return view && view->IntoTheSpawner();
}

void CarriedGadgetEntity::PushOut(engine::Vec3 position, float force)
{
    CarriedGadgetView* view = m_View.Get();
    if (force == 0.0f || !view)
        return;
    view->PushToDirection(engine::Vec2{position.x, position.y} - view->Position(), force);
    if (view->IntoTheSpawner())
        view->TakeFromSpawner();
}

// A gadget leaves its hatch once (the view is placed there only when it is made), so its life starts once.
void CarriedGadgetEntity::OnTakeFromSpawner()
{
    OnTake.Raise(*this);
    if (m_IsDestroyed || m_LifetimeToken)
        return;
    m_LifetimeToken.emplace();
    m_Lifetimer = LaunchLifetimer(m_View, m_LifetimeToken->get_token());
}

void CarriedGadgetEntity::TryActivate()
{
    if (!m_IsPicked)
        Activate();
}

void CarriedGadgetEntity::Activate()
{
    if (m_View.Get())
        SwitchView(true);
    m_IsActive = true;
}

void CarriedGadgetEntity::OnPickGadget()
{
    if (m_PickLocked || !m_View.Get())
        return;
    if (m_IsActive)
        SwitchView(false);
    m_IsPicked = true;
    m_IsActive = false;
}

void CarriedGadgetEntity::OnDropGadget()
{
    m_IsPicked = false;
    if (CarriedGadgetView* view = m_View.Get(); view && !view->IntoTheSpider())
        Activate();
}

// Bound to the view and to the gadget's token: a gadget that breaks, is replaced or whose object goes never
// takes another step.
engine::async::Task<void> CarriedGadgetEntity::LaunchLifetimer(engine::Ref<CarriedGadgetView> view, std::stop_token token)
{
    for (;;) {
        const double t0 = engine::Time::TimeSinceLevelLoad();
        co_await engine::async::Delay(TimerDelay / 1000.0, token);
        if (token.stop_requested() || !view)
            co_return;
        // Held time does not count; a scene load restarting the clock counts nothing rather than taking life back.
        if (!m_IsPicked)
            m_Lifetime += static_cast<float>(std::max(0.0, engine::Time::TimeSinceLevelLoad() - t0));
        OnLifetimeStep(token);
        if (m_Lifetime > LifetimeMax) {
            Destroy(true);
            co_return;
        }
    }
}

void CarriedGadgetEntity::Unsubscribe()
{
    m_Exit.Disconnect();
    m_Drop.Disconnect();
    m_Pick.Disconnect();
    m_Take.Disconnect();
}

void CarriedGadgetEntity::Destroy(bool showFx)
{
    if (m_IsDestroyed)
        return;
    m_IsDestroyed = true;
    if (m_LifetimeToken)
        m_LifetimeToken->request_stop();
    m_IsActive = false;
    OnBreaking();
    OnRuin.Raise(*this);
    if (CarriedGadgetView* view = m_View.Get(); view && !view->IsGone()) {
        Unsubscribe();
        view->SetPickCondition({});
        if (showFx)
            ShowRuinFx();
        view->DestroyObject();
    }
}

} // namespace durnhold
