#pragma once
// One button of the language screen: pointing at it (or selecting it with the pad) switches the whole game to
// its language as a preview, while its button is interactable. Its label shows the language's own name.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/IPointerEnterHandler.h"

namespace engine::ui {
class Button;
}

namespace durnhold {

class LocalizedCanvasText;

class LanguageButton final : public engine::Component, public engine::assets::Describable, public engine::ui::IPointerEnterHandler {
public:
    DURN_DESCRIBABLE(LanguageButton)

    static constexpr const char* TermPrefix = "UI/Language_";

    std::string Language;

    template <class V>
    void Describe(V& v)
    {
        v("Language", Language);
    }

    // The button and the label on this object or under it.
    engine::ui::Button* Button() const;
    LocalizedCanvasText* Localized() const;

    void Init(const std::string& language);
    void SetLanguage();
    // The pad's selection reached it.
    void OnSelect();
    void OnPointerEnter(const engine::ui::PointerEventData& event) override;

private:
    void Preview();
};

} // namespace durnhold
