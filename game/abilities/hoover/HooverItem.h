#pragma once
// The vacuum handle of an object that the vacuum latches to the gun's barrel instead of storing it (a relic,
// a gadget): while latched the object follows the barrel. A handle destroyed while latched lets go of the gun.
#include <functional>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/wall/loot/ResourceView.h"

namespace durnhold {

class DrillGun;
class ResourceView;

class HooverItem final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HooverItem)

    bool CanBeScraped = true; // unloading at the machine may scrap the latched object

    template <class V>
    void Describe(V& v)
    {
        v("CanBeScraped", CanBeScraped);
    }

    // Latches to the gun: the object follows its barrel from now on.
    void SetJoint(DrillGun& drillGun);
    void RemoveJoint();
    void SetPickCondition(std::function<bool()> predicate) { m_PickCondition = std::move(predicate); }
    bool CanPick() const { return !m_PickCondition || m_PickCondition(); }
    bool IsScrappable() const { return CanBeScraped; }
    engine::Vec2 Position() const;
    durnhold::DrillGun* DrillGun() const { return m_DrillGun.Get(); }
    durnhold::ResourceView* ResourceView() const { return m_ResourceView.Get(); }

    engine::Event<> OnPicked;
    engine::Event<> OnDropped;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::function<bool()> m_PickCondition;
    engine::Ref<durnhold::DrillGun> m_DrillGun;
    engine::Ref<durnhold::ResourceView> m_ResourceView;
    engine::ScopedConnection m_Follow;
};

} // namespace durnhold
