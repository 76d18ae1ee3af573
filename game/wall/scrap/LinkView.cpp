/*
 * Stretches a sprite between two ends on each fixed step. The Init overloads choose the kind of
 * ends through m_Type and m_Points; OnFixedUpdate reads those ends, places the sprite and then
 * counts down the timer, if one was set. Remove is the shared way out when an end is gone or the
 * time is up.
 */
#include "game/wall/scrap/LinkView.h"

#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/loot/IDragging.h"

namespace durnhold {

void LinkView::Init(engine::SceneObject* firstPoint, engine::SceneObject* secondPoint)
{
    m_Type = false;
    m_Points = true;
    m_FirstPoint = firstPoint;
    m_SecondPoint = secondPoint;
}

void LinkView::Init(engine::Vec3 firstPosition, engine::Vec3 secondPosition)
{
    m_Type = false;
    m_Points = false;
    m_FirstPosition = firstPosition;
    m_SecondPosition = secondPosition;
}

void LinkView::Init(IUnitEntity* unit, IDragging* dragging, std::function<void()> onBreak)
{
    m_Type = true;
    m_Unit = unit;
    m_Dragging = dragging;
    // The raw m_Dragging cannot tell when the item has gone, so this handle is tested before
    // m_Dragging is followed. It is also null for an item that is no engine::Object, and the next
    // step then removes the link.
    m_DraggingObject = dynamic_cast<engine::Object*>(dragging);
    m_OnBreak = std::move(onBreak);
    // A repeated Init must not leave the previous item's break event calling the new callback.
    m_Break.Disconnect();
    if (dragging)
        m_Break = dragging->OnRoppingBreak().AddScoped([this] {
            if (m_OnBreak)
                m_OnBreak();
        });
}

void LinkView::SetDestroyTimer(float time)
{
    m_DestroyTimer = time;
    m_DestroyTimerOn = true;
}

void LinkView::Remove()
{
    m_Break.Disconnect();
    m_OnBreak = nullptr;
    if (!Owner().IsDestroyed())
        Owner().OwnerScene().Destroy(Owner());
}

engine::SpriteRenderer* LinkView::View() const
{
    engine::SceneObject* view = ViewPath.empty() ? &Owner() : Owner().FindChild(ViewPath);
    return view ? view->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void LinkView::Place(engine::Vec2 from, engine::Vec2 to)
{
    Owner().SetPosition(from);
    // The angle is converted from radians to degrees: from (0, 0) to (3, 3) the sprite turns 45
    // degrees and becomes about 4.24 long, keeping its height.
    const engine::Vec2 v = to - from;
    const float length = v.Length();
    // A link too short to point anywhere keeps the turn it has.
    if (length > MinLength)
        Owner().SetRotation(std::atan2(v.y, v.x) * 57.29578f);
    if (engine::SpriteRenderer* view = View())
        view->SetSize({length, view->Size().y});
}

void LinkView::OnFixedUpdate()
{
    if (Owner().IsDestroyed())
        return;
    if (m_Type) {
        IUnitEntity* unit = m_Unit.Get();
        if (!unit || !m_DraggingObject) {
            Remove();
            return;
        }
        Place(unit->Position(), m_Dragging->Position());
    } else if (m_Points) {
        engine::SceneObject* first = m_FirstPoint.Get();
        engine::SceneObject* second = m_SecondPoint.Get();
        if (!first || !second || first->IsDestroyed() || second->IsDestroyed()) {
            Remove();
            return;
        }
        Place(first->Position(), second->Position());
    } else {
        Place({m_FirstPosition.x, m_FirstPosition.y}, {m_SecondPosition.x, m_SecondPosition.y});
    }
    if (m_DestroyTimerOn) {
        m_DestroyTimer -= engine::Time::FixedDeltaTime;
        // The test is strict and follows the placing, so a timer of 0 still gets one placed step
        // before the link goes.
        if (m_DestroyTimer < 0.0f)
            Remove();
    }
}

void LinkView::OnDestroyed()
{
    m_Break.Disconnect();
    m_OnBreak = nullptr;
}

} // namespace durnhold
