/*
 * Fills a popup's icon and texts from one credit, then moves it upward in a coroutine until its
 * time is up and it destroys its own object. Init looks the parts up by path and stores the flight
 * in m_Flight. Fly raises m_Offset, and Place adds it to the position the callback reports, so the
 * popup follows a moving target. The callback should be set before Init, as Place falls back to
 * the zero position without one.
 */
#include "game/abilities/wallet/BeautyPickupUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/wallet/ResourcePickData.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {
namespace {
// Null for an empty path, a missing child or a missing component, so a template may leave parts
// out.
template <class T>
T* Part(const engine::SceneObject& owner, const std::string& path)
{
    engine::SceneObject* o = path.empty() ? nullptr : owner.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}
} // namespace

void BeautyPickupUI::Init(const ResourcePickData& data, float speed, float time)
{
    if (auto* icon = Part<engine::ui::Image>(Owner(), IconPath))
        icon->SetSprite(data.Resource ? data.Resource->WalletResourceSprite : nullptr);
    const std::string value = std::to_string(data.Value);
    for (const std::string* path : {&ValueOutlinePath, &ValuePath})
        if (auto* label = Part<engine::ui::Label>(Owner(), *path))
            label->SetText(value);
    for (const std::string* path : {&ChangerOutlinePath, &ChangerPath}) {
        engine::SceneObject* o = path->empty() ? nullptr : Owner().FindChild(*path);
        if (!o)
            continue;
        // Both name parts are hidden when the credit has no producer, so the template's own text
        // does not show.
        o->SetActive(data.ChangerName.has_value());
        if (data.ChangerName)
            if (auto* label = o->GetComponent<LocalizedCanvasText>())
                label->SetId(data.ChangerName->Term());
    }
    m_Flight = Fly(speed, time);
}

void BeautyPickupUI::Place()
{
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>())
        rect->AnchoredPosition = (m_SpiderPosition ? m_SpiderPosition() : engine::Vec2{}) + m_Offset;
}

engine::async::Task<void> BeautyPickupUI::Fly(float speed, float time)
{
    m_Flying = true;
    float lifetime = time;
    m_Offset = {};
    while (true) {
        Place();
        const double noted = engine::Time::UnscaledTime();
        co_await engine::async::Delay(FlightStep);
        // The time that really passed is used, not FlightStep, so a slow frame does not slow the
        // flight: 0.02 s at speed 2 raises the popup by 0.04.
        const float elapsed = static_cast<float>(engine::Time::UnscaledTime() - noted);
        lifetime -= elapsed;
        m_Offset.y += elapsed * speed;
        // Tested after the wait, so even a time of 0 places the popup once.
        if (lifetime <= 0.0f)
            break;
    }
    m_Flying = false;
    Owner().OwnerScene().Destroy(Owner());
}

} // namespace durnhold
