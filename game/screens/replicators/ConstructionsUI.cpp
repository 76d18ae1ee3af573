/*
 * Shows a card for each replicator kind the player's ability offers and pauses game time while the
 * window is open. Opening it creates or refreshes the cards and places them around the Spider; a
 * selected card comes back as a build order to the same ability. Cards are kept across openings
 * and looked up by their description, so opening again updates them instead of adding duplicates.
 * If the window's rectangle has no size yet, OnUpdate repeats the placing until it has one.
 */
#include "game/screens/replicators/ConstructionsUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/abilities/replicators/ReplicatorEntity.h"
#include "game/abilities/replicators/ReplicatorsAbility.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/utils/CanvasExtentions.h"
#include "game/hero/PlayerEntity.h"
#include "game/porting/mobile/TouchControls.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/replicators/ReplicatorUI.h"
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

void ConstructionsUI::OnCreated()
{
    m_Cards.reserve(ReplicatorCount);
    // A camera already set on the canvas is kept.
    if (auto* canvas = Owner().GetComponent<engine::ui::Canvas>(); canvas && !canvas->WorldCamera())
        CanvasExtentions::SetCameraToMain(*canvas);
}

ReplicatorsAbility* ConstructionsUI::Ability() const { return Player ? Player->GetAbility<ReplicatorsAbility>() : nullptr; }

engine::SceneObject* ConstructionsUI::PanelObject() const { return ResolvePath(Owner(), Panel); }

bool ConstructionsUI::IsShowed() const
{
    engine::SceneObject* panel = PanelObject();
    return panel && panel->ActiveSelf();
}

void ConstructionsUI::OnEnabled()
{
    m_Reported = false;
    TouchControls::Active = false;
    if (ReplicatorsAbility* ability = Ability())
        for (ReplicatorEntity* kind : ability->AvailibleReplicators())
            Show(*kind);
    UpdatePositions();
    // m_IsPaused keeps Pause and Play in pairs, so closing releases only a pause that this window
    // took.
    if (Time && !m_IsPaused) {
        Time->Pause(this);
        m_IsPaused = true;
    }
}

void ConstructionsUI::OnDisabled()
{
    m_PlacePending = false;
    TouchControls::Active = true;
    if (Time && m_IsPaused)
        Time->Play(this);
    m_IsPaused = false;
}

ReplicatorUI* ConstructionsUI::Card(const ReplicatorDescription* description) const
{
    for (const auto& [d, card] : m_Cards)
        if (d == description)
            return card.Get();
    return nullptr;
}

void ConstructionsUI::Show(ReplicatorEntity& kind)
{
    const ReplicatorDescription* description = kind.Description();
    engine::SceneObject* panel = PanelObject();
    if (!description || !panel)
        return;
    // The panel is switched on by the first kind that has a description; with no such kind it
    // stays as it was.
    if (!panel->ActiveSelf())
        panel->SetActive(true);
    ReplicatorUI* card = Card(description);
    if (!card) {
        if (!Factory || !PrefabUI) {
            Log::e("Construction window " + Owner().Name() + ": field 'PrefabUI': missing; no card for " + description->AssetName());
            return;
        }
        card = Factory->Instantiate<ReplicatorUI>(*PrefabUI, panel);
        if (!card)
            return;
        card->Init(*description);
        // The connection is stored because a scoped connection ends its subscription when it is
        // destroyed.
        m_Selects.push_back(card->OnSelect.AddScoped([this](const ReplicatorDescription* d) { ConstructionSelected(d); }));
        m_Cards.emplace_back(description, card);
    }
    // Cost and quantity are refreshed on new and existing cards alike, since both may have changed
    // since the last opening.
    if (!card->UpdateCost(kind.NextCost(), kind.ReduceCostModifier()))
        Log::e("Construction window " + Owner().Name() + ": field 'PrefabUI.WalletResourceUI': " + std::to_string(card->WidgetCount())
               + " cost widgets for the " + std::to_string(kind.NextCost().size()) + " costs of " + description->AssetName()
               + "; the card cannot be bought");
    card->UpdateQuantity(kind.ReplicatorLimit(), kind.ReplicatorCount());
}

void ConstructionsUI::OnUpdate()
{
    if (!m_PlacePending)
        return;
    auto* rect = Owner().GetComponent<engine::ui::RectTransform>();
    // UpdatePositions works out m_PlacePending again, so once the rectangle is placed and has a
    // width the retries stop by themselves.
    if (rect && rect->IsPlaced() && rect->GetRect().width > 0.0f)
        UpdatePositions();
}

void ConstructionsUI::UpdatePositions()
{
    engine::Vec2 spider;
    auto* canvas = Owner().GetComponent<engine::ui::Canvas>();
    auto* rect = Owner().GetComponent<engine::ui::RectTransform>();
    // The negated comparison makes a NaN width count as not ready too.
    m_PlacePending = !rect || !rect->IsPlaced() || !(rect->GetRect().width > 0.0f);
    // Without a canvas, rectangle or Spider the cards are laid out around the default Vec2.
    if (canvas && rect && Spider)
        spider = CanvasExtentions::GetCanvasPositionFromWorld(*canvas, rect->GetRect(), Spider->Position());
    // The number of cards picks the layout: three cards use ReplicatorPositions[2], and its
    // offsets go to the cards in the order they were created.
    const size_t n = m_Cards.size();
    if (n == 0)
        return;
    // A layout shorter than the cards leaves the cards it cannot place on the Spider, with one line per opening.
    const std::vector<engine::Vec2>* offsets = n <= ReplicatorPositions.size() ? &ReplicatorPositions[n - 1].Offset : nullptr;
    if (!m_Reported) {
        if (!offsets)
            Log::e("Construction window " + Owner().Name() + ": field 'ReplicatorPositions': no layout for " + std::to_string(n)
                   + " cards (" + std::to_string(ReplicatorPositions.size()) + " layouts)");
        else if (offsets->size() < n)
            Log::e("Construction window " + Owner().Name() + ": field 'ReplicatorPositions[" + std::to_string(n - 1) + "].Offset': "
                   + std::to_string(offsets->size()) + " offsets for " + std::to_string(n) + " cards");
        m_Reported = true;
    }
    // A card that is gone keeps its index, so skipping it does not shift the offsets of the
    // others.
    for (size_t i = 0; i < n; ++i)
        if (ReplicatorUI* card = m_Cards[i].second.Get())
            card->SetPosition(spider, offsets && i < offsets->size() ? (*offsets)[i] : engine::Vec2{});
}

// Only passes the choice on; the cost is not checked and the window is not closed here.
void ConstructionsUI::ConstructionSelected(const ReplicatorDescription* description)
{
    if (ReplicatorsAbility* ability = Ability())
        ability->BuildReplicator(description);
}

} // namespace durnhold
