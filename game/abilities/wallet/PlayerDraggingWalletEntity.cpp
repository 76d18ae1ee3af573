/*
 * Turns announcements of scrap into queued wallet credits and pays them out one by one, each with
 * a popup if one can be made. OnScrapResources fills the wallet's queue, and FixedTick empties it
 * at the pace set by m_NextPopTime. Initialize subscribes to the provider and makes the popup
 * canvas, so Inject has to run first. PositionOver ties the popups to the Spider by turning its
 * world position into a canvas position.
 */
#include "game/abilities/wallet/PlayerDraggingWalletEntity.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/wallet/BeautyPickupUI.h"
#include "game/core/utils/CanvasExtentions.h"
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

void PlayerDraggingWalletEntity::Inject(PlayerWalletEntity& wallet, ScrapProvider& provider, PlayerWalletDescription& description,
                                        InjectedCreatingPrefabsFactory* factory)
{
    m_Wallet = &wallet;
    m_Provider = &provider;
    m_Description = &description;
    m_Factory = factory;
}

void PlayerDraggingWalletEntity::Initialize()
{
    if (m_Provider)
        m_Scrap = m_Provider->OnScrapResources.AddScoped([this](const ScrapProvider::ResourceList& scrap) { OnScrapResources(scrap); });
    if (m_Factory && m_Description && m_Description->PopupCanvas)
        if (engine::SceneObject* canvas = m_Factory->Instantiate(*m_Description->PopupCanvas)) {
            // Held through a weak handle, so a canvas destroyed elsewhere reads as null later on.
            m_Canvas = canvas;
            if (auto* c = canvas->GetComponent<engine::ui::Canvas>())
                CanvasExtentions::SetCameraToMain(*c);
        }
}

void PlayerDraggingWalletEntity::Dispose() { m_Scrap.Disconnect(); }

engine::ui::Canvas* PlayerDraggingWalletEntity::Canvas() const
{
    engine::SceneObject* canvas = m_Canvas.Get();
    return canvas ? canvas->GetComponent<engine::ui::Canvas>() : nullptr;
}

// Scrap of [A, B, A] becomes two queue entries, A with 2 and B with 1, in the order the kinds
// first appear, so three pieces need two popups.
void PlayerDraggingWalletEntity::OnScrapResources(const ScrapProvider::ResourceList& scrap)
{
    if (!m_Wallet)
        return;
    for (const DraggingResourceDescription* resource : scrap) {
        bool found = false;
        for (ResourcePickData& entry : m_ScrapData)
            if (entry.Resource == resource) {
                ++entry.Value;
                found = true;
                break;
            }
        if (!found)
            m_ScrapData.push_back({resource, std::nullopt, 1});
    }
    for (ResourcePickData& entry : m_ScrapData)
        m_Wallet->Add(std::move(entry));
    // The entries were moved from above; clearing them keeps the next announcement from counting
    // onto them.
    m_ScrapData.clear();
}

// Static, so that a popup's callback can use it without holding this object. Without a canvas the
// result is zero; without a Spider the world origin takes its place. A Spider at (3, 2) gives the
// world point (2.5, 2).
engine::Vec2 PlayerDraggingWalletEntity::PositionOver(const engine::SceneObject* canvasObject, const SpiderEntity* spider)
{
    const engine::ui::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::ui::Canvas>() : nullptr;
    if (!canvas)
        return {};
    const auto* rect = canvasObject->GetComponent<engine::ui::RectTransform>();
    const engine::Vec2 at = spider ? spider->Position() : engine::Vec2{};
    return CanvasExtentions::GetCanvasPositionFromWorld(*canvas, rect ? rect->GetRect() : engine::Rect{}, at + Offset);
}

engine::Vec2 PlayerDraggingWalletEntity::GetPosition() const { return PositionOver(m_Canvas.Get(), m_Spider); }

void PlayerDraggingWalletEntity::FixedTick()
{
    if (!m_Wallet || !m_Description)
        return;
    const double now = engine::Time::TimeSinceLevelLoad();
    // The time test is strict, and an empty queue leaves m_NextPopTime alone, so the first credit
    // after a quiet spell is paid on the next step.
    if (!(now > m_NextPopTime) || m_Wallet->ResourcesOrder().empty())
        return;
    // The amount is credited here, before any popup is made, so a missing canvas, factory or
    // template costs the player nothing.
    const std::optional<ResourcePickData> data = m_Wallet->PopOrder();
    if (!data)
        return;
    engine::SceneObject* canvas = m_Canvas.Get();
    if (m_Factory && m_Description->BeautyPickup && canvas)
        if (auto* popup = m_Factory->Instantiate<BeautyPickupUI>(*m_Description->BeautyPickup, canvas)) {
            // Weak handles: a popup still flying when the run ends reads the canvas and the Spider as gone.
            popup->SetSpiderPosition([canvas = m_Canvas, spider = engine::Ref<SpiderEntity>(m_Spider)] {
                return PositionOver(canvas.Get(), spider.Get());
            });
            // Comes after SetSpiderPosition, so the flight has its position source from the first
            // move.
            popup->Init(*data, m_Description->PopupFlySpeed, m_Description->PopupFlyTime);
        }
    // With the default waits, an unnamed credit at 10.0 s holds the next one until after 10.5 s, a
    // named one until after 11.0 s.
    m_NextPopTime = now + (data->ChangerName ? m_Description->PopupCooldownWithTitle : m_Description->PopupCooldown);
}

} // namespace durnhold
