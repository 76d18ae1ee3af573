/*
 * Collects the pain points once on creation, then each phase switches a leading part of that list
 * on and the rest off. The points do the health arithmetic themselves when they are enabled or
 * refreshed. OnCreated has to run first, since the other methods walk the list it fills.
 */
#include "game/enemies/boss/BossHealthView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/core/log/Log.h"
#include "game/enemies/boss/PartHealthUnitView.h"

namespace durnhold {

void BossHealthView::OnCreated()
{
    m_PainPoints.clear();
    Owner().GetComponentsInChildren(m_PainPoints, true);
    m_Damagable.reserve(m_PainPoints.size());
}

std::span<PartHealthUnitView* const> BossHealthView::PainPoints() { return m_PainPoints; }

void BossHealthView::Revive(const BossDescription::BossPhase& phase)
{
    // A negative quantity counts as 0 and hides every point; 5 asked of a body with 3 shows 3.
    int quantity = std::max(phase.PainPointsQuantity, 0);
    if (quantity > static_cast<int>(m_PainPoints.size())) {
        Log::e(fmt::format("BossHealthView: a phase asks for {} pain points, the body \"{}\" has {}; all of them are shown",
                           phase.PainPointsQuantity, Owner().Name(), m_PainPoints.size()));
        quantity = static_cast<int>(m_PainPoints.size());
    }
    // Hidden first, so the shown ones count only each other when they share the health.
    for (size_t i = static_cast<size_t>(quantity); i < m_PainPoints.size(); ++i)
        m_PainPoints[i]->Owner().SetActive(false);
    for (int i = 0; i < quantity; ++i)
        m_PainPoints[static_cast<size_t>(i)]->Owner().SetActive(true);
    // A second pass is needed because a point enabled early counted fewer neighbours; Refresh
    // divides again once all are shown.
    for (int i = 0; i < quantity; ++i)
        m_PainPoints[static_cast<size_t>(i)]->Refresh();
}

void BossHealthView::Immortal()
{
    for (PartHealthUnitView* point : m_PainPoints)
        point->Owner().SetActive(false);
}

void BossHealthView::Reset()
{
    for (PartHealthUnitView* point : m_PainPoints)
        point->Reset();
}

std::span<ITransform* const> BossHealthView::DamagablePoints()
{
    m_Damagable.clear();
    // Both tests matter: a dead point can still be active, and a hidden one can still have health.
    for (PartHealthUnitView* point : m_PainPoints)
        if (point->HealthInternal.IsAlive() && point->IsActiveAndEnabled())
            m_Damagable.push_back(point);
    return m_Damagable;
}

std::string BossHealthView::ToString() const
{
    return fmt::format("{} ({} pain points)", Owner().Name(), m_PainPoints.size());
}

} // namespace durnhold
