/*
 * Writes fixed sizes, positions and scales into the parts that the path references resolve to from
 * this object. Each part is looked up and null-checked on its own, so a missing one does not hold
 * back the rest. The values are absolute, so calling Increase again gives the same layout.
 */
#include "game/screens/mobile/IncreaseSizeOfWalletOnMobile.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"

namespace durnhold {
namespace {
void SetSize(engine::SceneObject& o, engine::Vec2 size)
{
    if (auto* rect = o.GetComponent<engine::ui::RectTransform>())
        rect->SizeDelta = size;
}

void Scale(engine::SceneObject& o, float by) { o.SetLocalScale({by, by}); }
} // namespace

void IncreaseSizeOfWalletOnMobile::Increase()
{
    engine::SceneObject& self = Owner();
    if (auto* column = self.GetComponent<engine::ui::VerticalLayoutGroup>())
        column->padding.Top = 10.0f;
    if (engine::ui::Image* background = dustBackgroundImage.Get(self)) {
        // A sliced image stretches its middle and keeps its borders, so the plate can grow without
        // distorting its corners.
        background->Type = engine::ui::ImageType::Sliced;
        SetSize(background->Owner(), {140.0f, 43.0f});
    }
    if (engine::ui::RectTransform* dust = dustRectTransform.Get(self))
        dust->SizeDelta = {142.0f, 45.0f};
    if (engine::ui::Label* text = dustText.Get(self)) {
        // The font size is picked between 12 and 18 to fit the 98 by 32 box set below.
        text->AutoSize = true;
        text->FontSizeMin = 12.0f;
        text->FontSizeMax = 18.0f;
        if (auto* rect = text->Owner().GetComponent<engine::ui::RectTransform>()) {
            // With the pivot on the left edge, the anchored x says where the text box begins,
            // whatever its width.
            rect->Pivot = {0.0f, 0.5f};
            rect->SizeDelta = {98.0f, 32.0f};
            rect->AnchoredPosition = {-34.92403f, -2.0f};
        }
    }
    if (engine::ui::RectTransform* resources = resourcesRectTransform.Get(self)) {
        resources->AnchoredPosition = {-14.9f, 0.0f};
        resources->SizeDelta = {43.9f, 15.69566f};
    }
    if (PlayerWalletResourceUI* common = resourceCommon.Get(self))
        Scale(common->Owner(), RowScale);
    if (engine::ui::HorizontalLayoutGroup* columns = resourcesColumns.Get(self)) {
        columns->padding = {0.0f, 0.0f, 0.0f, 3.0f};
        SetSize(columns->Owner(), {156.9f, 180.0f});
        std::vector<PlayerWalletResourceUI*> rows;
        columns->Owner().GetComponentsInChildren(rows);
        // The scale is set, not multiplied, so a row already scaled through resourceCommon still
        // ends at 1.4 and not 1.96.
        for (PlayerWalletResourceUI* row : rows)
            Scale(row->Owner(), RowScale);
    }
}

} // namespace durnhold
