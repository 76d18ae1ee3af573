/*
 * Rebuilds the whole Dust text from the current balance and translation whenever Refresh runs:
 * once on enabling, then on each language or balance change until OnDisabled drops both
 * subscriptions. The handlers ignore their arguments, because Refresh reads the state itself.
 * Label and animator are looked up on each use, and either may be missing.
 */
#include "game/spider/dust/DustCounter.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/ui/localization/Localization.h"

namespace durnhold {

engine::ui::Label* DustCounter::Label() const
{
    engine::SceneObject* object = Text.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Text);
    return object ? object->GetComponent<engine::ui::Label>() : nullptr;
}

engine::Animator* DustCounter::Animator() const
{
    if (Fx.empty())
        return nullptr;
    engine::SceneObject* object = engine::ui::PersistentCall::Resolve(Owner(), Fx);
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

void DustCounter::OnEnabled()
{
    if (!m_Profiles || !m_Profiles->ChooseEntity) {
        // The label may sit on another object, so it is hidden separately before this component is
        // destroyed.
        if (engine::ui::Label* label = Label())
            label->Owner().SetActive(false);
        OwnerScene().Destroy(*this);
        return;
    }
    m_Language = Localization::OnLanguageChanged.AddScoped([this](const std::string&) { Refresh(); });
    m_Dust = m_Profiles->ChooseEntity->OnChangeDustQuantity.AddScoped([this](int) { Refresh(); });
    Refresh();
}

void DustCounter::OnDisabled()
{
    m_Language.Disconnect();
    m_Dust.Disconnect();
}

std::string DustCounter::Format(const std::string& format, int balance)
{
    if (format.empty())
        return std::to_string(balance);
    // "Dust: {0}" with 40 gives "Dust: 40"; the unclosed "Dust: {0" throws and gives "Dust: {0
    // 40".
    try {
        return fmt::format(fmt::runtime(format), balance);
    } catch (const fmt::format_error&) {
        // A translation whose braces do not form one placeholder: the sentence stays readable.
        return format + " " + std::to_string(balance);
    }
}

void DustCounter::Refresh()
{
    const int balance = m_Profiles && m_Profiles->ChooseEntity ? m_Profiles->ChooseEntity->DustQuantity : 0;
    const std::string text = Format(Localization.IsValid() ? Localization.GetTranslation() : std::string(), balance);
    engine::ui::Label* label = Label();
    if (!label)
        return;
    // Compared before SetText, since afterwards the two texts would be equal and the trigger would
    // never fire.
    if (label->Text() != text)
        if (engine::Animator* fx = Animator())
            fx->SetTrigger(FxTrigger);
    label->SetText(text);
}

} // namespace durnhold
