#pragma once
// The speech bubble of the story rooms and the meta-shop: shows one line's term, translated at once, and lays
// its text out again once the label has its size.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace durnhold {

class DialogTrigger;
class LocalizedCanvasText;

class DialogView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DialogView)

    std::string TextViewPath; // the line's label, by path

    template <class V>
    void Describe(V& v)
    {
        v("TextView", TextViewPath);
    }

    engine::async::Task<void> SetText(std::string term);
    void SetDialogTrigger(DialogTrigger* trigger);
    // A tap on the bubble advances the conversation on a phone.
    void SkipOnMobile();

    LocalizedCanvasText* TextView();
    const std::string& Term() const { return m_Term; }

private:
    engine::Ref<LocalizedCanvasText> m_TextView;
    engine::Ref<DialogTrigger> m_DialogTrigger;
    std::string m_Term;
};

} // namespace durnhold
