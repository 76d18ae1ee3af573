/*
 * Mirrors the profile's key quantity in a label: OnStarted subscribes to the change event and
 * calls the handler once by hand, so the first value shows without waiting for a change. Without a
 * profile it shows a count of 0, which hides the panel.
 */
#include "game/wall/relics/KeyCountText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

void KeyCountText::OnStarted()
{
    m_Profile = m_Container ? m_Container->ChooseEntity : nullptr;
    if (!m_Profile) {
        OnChangeKeyQuantity(0);
        return;
    }
    m_Connection = m_Profile->OnChangeKeyQuantity.AddScoped([this](int count) { OnChangeKeyQuantity(count); });
    OnChangeKeyQuantity(m_Profile->KeyQuantity);
}

void KeyCountText::OnDestroyed()
{
    m_Connection = {};
    m_Profile.reset();
}

void KeyCountText::OnChangeKeyQuantity(int count)
{
    if (engine::SceneObject* panel = engine::ui::PersistentCall::Resolve(Owner(), PanelPath))
        panel->SetActive(count > 0);
    // With 3 keys "X{0}" becomes "X3"; a format without the mark is shown as it is.
    m_Shown = QuantityFormat;
    if (const auto at = m_Shown.find("{0}"); at != std::string::npos)
        m_Shown.replace(at, 3, std::to_string(count));
    engine::SceneObject* at = QuantityTextPath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), QuantityTextPath);
    if (engine::ui::Label* label = at ? at->GetComponent<engine::ui::Label>() : nullptr)
        label->SetText(m_Shown);
}

} // namespace durnhold
