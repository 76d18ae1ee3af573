/*
 * Asks for the label on each call and does nothing without one; closing empties the text but
 * leaves the object active.
 */
#include "game/screens/sprites/TextBehaviourNotificator.h"

#include "engine/ui/Label.h"

namespace durnhold {

void TextBehaviourNotificator::Notify(const std::string& message)
{
    if (engine::ui::Label* label = NotifyText.Get(Owner(), true))
        label->SetText(message);
}

void TextBehaviourNotificator::CloseNotify()
{
    if (engine::ui::Label* label = NotifyText.Get(Owner(), true))
        label->SetText("");
}

} // namespace durnhold
