#pragma once
// The construction window's panel: one card per available replicator kind, laid out around the Spider's
// place on screen by the layout for that many cards, each showing the next cost and the count. While it is
// open the game is paused under this panel and the touch layer is hidden. Cards are made once and reused.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/templates/Template.h"
#include "game/screens/replicators/ReplicatorPosition.h"

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class PlayerEntity;
class ReplicatorDescription;
class ReplicatorEntity;
class ReplicatorUI;
class ReplicatorsAbility;
class SpiderEntity;
class TimeEntity;

class ConstructionsUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ConstructionsUI)

    static constexpr int ReplicatorCount = 3; // kinds of replicator: layouts for one to three cards

    std::string Panel = "Panel"; // path of the cards' parent
    const engine::templates::Template* PrefabUI = nullptr; // one card (a ReplicatorUI)
    std::vector<ReplicatorPosition> ReplicatorPositions;   // entry k lays out k + 1 cards

    template <class V>
    void Describe(V& v)
    {
        v("Panel", Panel);
        v("PrefabUI", PrefabUI);
        v("ReplicatorPositions", ReplicatorPositions);
    }

    void Inject(PlayerEntity* player, SpiderEntity* spider, TimeEntity* time, InjectedCreatingPrefabsFactory* factory)
    {
        Player = player;
        Spider = spider;
        Time = time;
        Factory = factory;
    }

    bool IsShowed() const;
    void Show(ReplicatorEntity& kind);
    void UpdatePositions();
    void ConstructionSelected(const ReplicatorDescription* description);

    // The card of a kind; none before the window first showed it.
    ReplicatorUI* Card(const ReplicatorDescription* description) const;
    size_t CardCount() const { return m_Cards.size(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // A window made by this opening has no laid-out canvas yet: its cards are placed once the canvas has one.
    void OnUpdate() override;

private:
    ReplicatorsAbility* Ability() const;
    engine::SceneObject* PanelObject() const;

    PlayerEntity* Player = nullptr;
    SpiderEntity* Spider = nullptr;
    TimeEntity* Time = nullptr;
    InjectedCreatingPrefabsFactory* Factory = nullptr;
    // In creation order, which is the cards' layout order.
    std::vector<std::pair<const ReplicatorDescription*, engine::Ref<ReplicatorUI>>> m_Cards;
    std::vector<engine::ScopedConnection> m_Selects;
    bool m_IsPaused = false;
    bool m_PlacePending = false;
    bool m_Reported = false; // the layout of this opening was checked (its errors logged once)
};

} // namespace durnhold
