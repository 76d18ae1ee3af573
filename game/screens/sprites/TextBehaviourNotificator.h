#pragma once
// A notificator that writes its message into a label and clears it on close.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/sprites/INotificator.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class TextBehaviourNotificator final : public engine::Component, public engine::assets::Describable, public INotificator {
public:
    DURN_DESCRIBABLE(TextBehaviourNotificator)

    PathRef<engine::ui::Label> NotifyText; // empty: the label on its own object

    void Notify(const std::string& message) override;
    void CloseNotify() override;

    template <class V>
    void Describe(V& v)
    {
        v("NotifyText", NotifyText.Path);
    }
};

} // namespace durnhold
