/*
 * Declares a component that shows one talent's texts and keeps a flag for whether it is active,
 * false at the start. TalentWindow calls UpdateText with the selected icon's talent on each press
 * it accepts, and SetActive(false) when the selection is dropped.
 */
#pragma once
// The talent window's name and description panel.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

// Forward declarations are enough, as this header uses the two types only as a template argument
// and behind a pointer.
class LocalizedCanvasText;
class TalentDescription;

class TalentDescriptionUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TalentDescriptionUI)

    PathRef<LocalizedCanvasText> NameText, DescriptionText, ParametersText;
    std::string EmptyTalentHeader, EmptyTalentDescription;

    bool State() const { return m_State; }
    void SetActive(bool state);
    void UpdateText(const TalentDescription* talent);

    template <class V>
    void Describe(V& v)
    {
        v("NameText", NameText.Path);
        v("DescriptionText", DescriptionText.Path);
        v("ParametersText", ParametersText.Path);
        v("EmptyTalentHeader", EmptyTalentHeader);
        v("EmptyTalentDescription", EmptyTalentDescription);
    }

private:
    bool m_State = false;
};

} // namespace durnhold
