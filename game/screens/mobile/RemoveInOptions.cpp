/*
 * Edits the options window through fixed paths from its root: one group of calls destroys rows and
 * entries, the other lays out what is left. The row helpers build child paths from the row's own
 * path, and each rectangle is fetched through RectAt, so an object without a RectTransform is
 * passed over like an absent one. Positions are set outright, so repeating the layout changes
 * nothing.
 */
#include "game/screens/mobile/RemoveInOptions.h"

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/mobile/RemoveElements.h"

namespace durnhold {
namespace {
engine::ui::RectTransform* RectAt(engine::SceneObject& root, std::string_view path)
{
    engine::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void SetTitle(engine::SceneObject& root, const std::string& row)
{
    if (auto* title = RectAt(root, row + "/Title"))
        title->AnchoredPosition.y = -10.0f;
}

void SliderRow(engine::SceneObject& root, const std::string& path, float y)
{
    if (auto* row = RectAt(root, path)) {
        row->SizeDelta.y = 30.0f;
        row->AnchoredPosition.y = y;
    }
    SetTitle(root, path);
    if (auto* slider = RectAt(root, path + "/Slider")) {
        // Equal y anchors hold the slider at a quarter of the row's height, 7.5 units for a
        // 30-unit row, so SizeDelta.y is its whole height; x from 0 to 1 stretches it across the
        // row.
        slider->AnchorMin = {0.0f, 0.25f};
        slider->AnchorMax = {1.0f, 0.25f};
        slider->AnchoredPosition = {0.0f, 0.0f};
        slider->SizeDelta.y = 2.0f;
    }
}

void SingleSelectRow(engine::SceneObject& root, const std::string& path, float y)
{
    if (auto* row = RectAt(root, path)) {
        row->SizeDelta.y = 40.0f;
        row->AnchoredPosition.y = y;
    }
    SetTitle(root, path);
}

void ButtonAt(engine::SceneObject& root, std::string_view path, float y)
{
    if (auto* button = RectAt(root, path))
        button->AnchoredPosition.y = y;
}
} // namespace

void RemoveInOptions::RemoveUnusedOptions(engine::SceneObject& root)
{
    RemoveElements::DestroyChild(root, Resolution);
    RemoveElements::DestroyChild(root, Windowed);
    RemoveElements::DestroyChild(root, SteamDeck);
    RemoveElements::DestroyChild(root, InputSettings);
}

void RemoveInOptions::RemoveUnusedOptionsAndExitButton(engine::SceneObject& root)
{
    RemoveUnusedOptions(root);
    RemoveElements::DestroyChild(root, ExitButton);
}

void RemoveInOptions::MakeOptionsMoreSpacious(engine::SceneObject& root)
{
    // Given like anchors and pivots, Sound and Music lie 40 apart with 10 free between 30-unit
    // rows, and Language and Difficulty 55 apart with 15 free between 40-unit rows.
    SliderRow(root, "Background/Content/Sound", 60.0f);
    SliderRow(root, "Background/Content/Music", 20.0f);
    SingleSelectRow(root, "Background/Content/Language", 110.0f);
    SingleSelectRow(root, "Background/Content/Difficulty", 55.0f);
    ButtonAt(root, AcceptButton, 45.0f);
    ButtonAt(root, ExitButton, 15.0f);
}

} // namespace durnhold
