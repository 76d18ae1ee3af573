#include "game/abilities/gadgets/DocStationEntity.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/abilities/gadgets/DocStation.h"
#include "game/hero/PlayerEntity.h"

namespace durnhold {

DocStationEntity::DocStationEntity(DocStation& view, PlayerEntity* player) : m_View(&view), m_Player(player)
{
    m_Exit = view.OnExitFromSpider.AddScoped([this] { TryActivate(); });
    m_Drop = view.OnDrop.AddScoped([this] { OnDropDocStation(); });
    m_Pick = view.OnPick.AddScoped([this] { OnPickDocStation(); });
    m_Take = view.OnTakeFromSpawner.AddScoped([this] { OnTakeFromSpawner(); });
    view.SetPickCondition([this] { return CanPick(); });
}

DocStationEntity::~DocStationEntity()
{
    // The lifetime steps never wake into a station that is gone.
    if (m_LifetimeToken)
        m_LifetimeToken->request_stop();
    if (DocStation* view = m_View.Get())
        view->SetPickCondition({});
}

engine::Vec2 DocStationEntity::Position() const
{
    const DocStation* view = m_View.Get();
    return view ? view->Position() : engine::Vec2{};
}

bool DocStationEntity::IntoTheSpider() const
{
    const DocStation* view = m_View.Get();
    return view && view->IntoTheSpider();
}

bool DocStationEntity::IntoTheSpawner() const
{
    const DocStation* view = m_View.Get();
    return view && view->IntoTheSpawner();
}

void DocStationEntity::PushOut(engine::Vec3 position, float force)
{
    DocStation* view = m_View.Get();
    if (force == 0.0f || !view)
        return;
    view->PushToDirection(engine::Vec2{position.x, position.y} - view->Position(), force);
    if (view->IntoTheSpawner())
        view->TakeFromSpawner();
}

void DocStationEntity::OnTakeFromSpawner()
{
    OnTake.Raise(*this);
    if (m_IsDestroyed)
        return;
    if (m_LifetimeToken)
        m_LifetimeToken->request_stop();
    m_LifetimeToken.emplace();
    m_Lifetimer = LaunchLifetimer(m_View, m_LifetimeToken->get_token());
}

void DocStationEntity::TryActivate()
{
    if (!m_IsPicked)
        Activate();
}

void DocStationEntity::Activate()
{
    if (DocStation* view = m_View.Get())
        view->SetActive(true);
    m_IsActive = true;
}

void DocStationEntity::OnPickDocStation()
{
    DocStation* view = m_View.Get();
    if (m_PickLocked || !view)
        return;
    // It keeps serving the hero while held: the bonus goes only when it is switched on out of range, or breaks.
    if (m_IsActive) {
        view->SetActive(false);
        view->HideLink();
    }
    m_IsPicked = true;
    m_IsActive = false;
}

void DocStationEntity::OnDropDocStation()
{
    m_IsPicked = false;
    if (DocStation* view = m_View.Get(); view && !view->IntoTheSpider())
        Activate();
}

// Bound to the view and to the station's token: a station that breaks, is replaced or whose object goes never
// takes another step.
engine::async::Task<void> DocStationEntity::LaunchLifetimer(engine::Ref<DocStation> view, std::stop_token token)
{
    for (;;) {
        const double t0 = engine::Time::TimeSinceLevelLoad();
        co_await engine::async::Delay(TimerDelay / 1000.0, token);
        if (token.stop_requested() || !view)
            co_return;
        // A scene load restarts the clock: that step counts nothing rather than taking life back.
        if (!m_IsPicked)
            m_Lifetime += static_cast<float>(std::max(0.0, engine::Time::TimeSinceLevelLoad() - t0));
        TryUpdateLink();
        if (m_Lifetime > LifetimeMax) {
            Destroy(true);
            co_return;
        }
    }
}

void DocStationEntity::TryUpdateLink()
{
    DocStation* view = m_View.Get();
    if (!m_IsActive || !view)
        return;
    const IUnitEntity* hero = m_Player ? m_Player->HeroEntity() : nullptr;
    if (!hero) {
        if (m_IsBuffActive)
            Unbuff();
        return;
    }
    const engine::Vec2 d = hero->Position() - view->Position();
    if (d.SqrLength() < Range * Range) {
        view->ShowLink(d);
        if (!m_IsBuffActive) {
            m_IsBuffActive = true;
            OnBuff.Raise(true);
        }
    } else if (m_IsBuffActive) {
        Unbuff();
    }
}

void DocStationEntity::Unbuff()
{
    if (DocStation* view = m_View.Get())
        view->HideLink();
    m_IsBuffActive = false;
    OnBuff.Raise(false);
}

void DocStationEntity::Unsubscribe()
{
    m_Exit.Disconnect();
    m_Drop.Disconnect();
    m_Pick.Disconnect();
    m_Take.Disconnect();
}

void DocStationEntity::Destroy(bool showFx)
{
    if (m_IsDestroyed)
        return;
    m_IsDestroyed = true;
    if (m_LifetimeToken)
        m_LifetimeToken->request_stop();
    m_IsActive = false;
    if (m_IsBuffActive)
        Unbuff();
    OnRuin.Raise(*this);
    if (DocStation* view = m_View.Get(); view && !view->IsGone()) {
        Unsubscribe();
        view->SetPickCondition({});
        if (showFx)
            view->ShowRuinFx();
        view->DestroyObject();
    }
}

} // namespace durnhold
