/*
 * Fills one key-hint row: SetKeys turns key paths into icon objects and SetText writes the
 * translated text. The icon template supplies the look of each icon, while the sprite supplies its
 * picture, size and ratio. SetKeys expects a fresh row, because it destroys the template once the
 * copies are made.
 */
#include "game/ui/prompts/InputsStateButtonUI.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include "game/ui/localization/Localization.h"

namespace durnhold {
namespace {
// A copy, named "Key" so it is never taken for the template, of the icon template's rectangle, picture settings and fitter, under parent.
engine::SceneObject& CloneIcon(engine::SceneObject& original, engine::SceneObject& parent)
{
    // Only the layer and the three components below are carried over; other components and
    // children of the template are not, so a setting the icons need must be copied here by hand.
    engine::SceneObject& copy = original.OwnerScene().CreateObject("Key", &parent);
    copy.SetLayer(original.Layer());
    if (const auto* rect = original.GetComponent<engine::ui::RectTransform>()) {
        auto& r = copy.AddComponent<engine::ui::RectTransform>();
        r.AnchorMin = rect->AnchorMin;
        r.AnchorMax = rect->AnchorMax;
        r.Pivot = rect->Pivot;
        r.AnchoredPosition = rect->AnchoredPosition;
        r.SizeDelta = rect->SizeDelta;
    }
    if (const auto* image = original.GetComponent<engine::ui::Image>()) {
        auto& i = copy.AddComponent<engine::ui::Image>();
        i.color = image->color;
        i.RaycastTarget = image->RaycastTarget;
        i.Type = image->Type;
        i.PixelsPerUnitMultiplier = image->PixelsPerUnitMultiplier;
        i.SetSprite(image->GetSprite());
    }
    if (const auto* fitter = original.GetComponent<engine::ui::AspectRatioFitter>()) {
        auto& f = copy.AddComponent<engine::ui::AspectRatioFitter>();
        f.Mode = fitter->Mode;
        f.AspectRatio = fitter->AspectRatio;
    }
    return copy;
}
} // namespace

engine::ui::RectTransform* InputsStateButtonUI::RectTransform() const { return Owner().GetComponent<engine::ui::RectTransform>(); }

// Gives null when the path leads to no object or the object has no label; SetText then skips that
// label.
engine::ui::Label* InputsStateButtonUI::LabelAt(const std::string& path) const
{
    engine::SceneObject* object = engine::ui::PersistentCall::Resolve(Owner(), path);
    return object ? object->GetComponent<engine::ui::Label>() : nullptr;
}

void InputsStateButtonUI::SetKeys(const std::vector<std::string>& keys, const InputIconSpriteData* currentSpriteData)
{
    m_Icons.clear();
    engine::SceneObject* icon = engine::ui::PersistentCall::Resolve(Owner(), Icon);
    if (!icon)
        return;
    // Without an icon set the map is empty: each key is skipped, no icon is made, and the template
    // still goes.
    const auto sprites = currentSpriteData ? currentSpriteData->Sprites() : std::map<std::string, const engine::Sprite*>{};
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto found = sprites.find(keys[i]);
        if (found == sprites.end())
            continue;
        const engine::Sprite* sprite = found->second;
        engine::SceneObject& copy = CloneIcon(*icon, Owner());
        // The index counts keys, not icons: when the second of three keys has no entry, the two
        // copies are given 0 and 2.
        copy.SetSiblingIndex(static_cast<int>(i));
        copy.SetLocalScale({1.0f, 1.0f});
        copy.SetLocalPosition({0.0f, 0.0f});
        // An entry may hold a null sprite, and a height of zero cannot be divided by; in both
        // cases the template's ratio stays. A 96 by 48 sprite gives 2.0.
        if (auto* fitter = copy.GetComponent<engine::ui::AspectRatioFitter>(); fitter && sprite && sprite->PixelSize.y > 0)
            fitter->AspectRatio = static_cast<float>(sprite->PixelSize.x) / static_cast<float>(sprite->PixelSize.y);
        if (auto* image = copy.GetComponent<engine::ui::Image>()) {
            image->SetSprite(sprite);
            // With a null sprite the copy is still made and listed, but keeps the template's size.
            if (sprite)
                if (auto* rect = copy.GetComponent<engine::ui::RectTransform>())
                    rect->SizeDelta = {static_cast<float>(sprite->PixelSize.x), static_cast<float>(sprite->PixelSize.y)};
        }
        m_Icons.push_back(&copy);
    }
    // The template leaves the layout at once and the scene at the end of the frame.
    icon->SetActive(false);
    icon->OwnerScene().Destroy(*icon);
}

void InputsStateButtonUI::SetText(const std::string& keyText)
{
    // Translated once for both labels, so the outline matches the text.
    const std::string text = Localization::GetTranslation(keyText);
    if (engine::ui::Label* label = LabelAt(Text))
        label->SetText(text);
    if (engine::ui::Label* label = LabelAt(TextOutlined))
        label->SetText(text);
}

} // namespace durnhold
