#pragma once
// One row of the key-hint panel: the icons of a tip's keys, made from the row's icon template, and its text in
// two labels (the text and its outline).
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace ui {
class Image;
class Label;
class RectTransform;
} // namespace ui
} // namespace engine

namespace durnhold {

class InputIconSpriteData;

class InputsStateButtonUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(InputsStateButtonUI)

    // Paths from the row's object.
    std::string Icon = "Icon";
    std::string Text = "Label/Text";
    std::string TextOutlined = "Label/TextOutlined";

    // One icon per path the icon set has a sprite for, each a copy of the icon template at the path's index
    // among the row's children; then the template goes.
    void SetKeys(const std::vector<std::string>& keys, const InputIconSpriteData* currentSpriteData);
    // Both labels show the term's translation.
    void SetText(const std::string& keyText);
    engine::ui::RectTransform* RectTransform() const;
    // The icons SetKeys made, in order.
    const std::vector<engine::Ref<engine::SceneObject>>& Icons() const { return m_Icons; }

    template <class V>
    void Describe(V& v)
    {
        v("Icon", Icon);
        v("Text", Text);
        v("TextOutlined", TextOutlined);
    }

private:
    engine::ui::Label* LabelAt(const std::string& path) const;

    std::vector<engine::Ref<engine::SceneObject>> m_Icons;
};

} // namespace durnhold
