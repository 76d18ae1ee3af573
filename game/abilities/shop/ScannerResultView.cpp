/*
 * Writes scan results straight into child objects of the panel and reads them back from those same
 * children, so the view keeps no copy of the counts, the term or the images. Each access resolves
 * its configured path anew; where a child or component is missing, a write does nothing and a read
 * gives an empty string or 0. Of the setters, SetSizeTermId alone stamps the time that OnUpdate
 * compares with HideAfter.
 */
#include "game/abilities/shop/ScannerResultView.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

engine::SceneObject* ScannerResultView::Find(const std::string& path) const
{
    return path.empty() ? nullptr : engine::ui::PersistentCall::Resolve(Owner(), path);
}

engine::ui::Label* ScannerResultView::LabelAt(const std::string& path) const
{
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<engine::ui::Label>() : nullptr;
}

std::string ScannerResultView::SizeTermId() const
{
    engine::SceneObject* o = Find(LocalizedTextPath);
    const LocalizedCanvasText* text = o ? o->GetComponent<LocalizedCanvasText>() : nullptr;
    return text ? text->Id : std::string();
}

void ScannerResultView::OnUpdate()
{
    // A HideAfter of 0 or less turns the timer off. Written at 10 s with HideAfter 4, the panel is
    // switched off by the first update at 14 s or later.
    if (HideAfter > 0.0f && engine::Time::TimeSinceStart() - m_WrittenAt >= HideAfter)
        Owner().SetActive(false);
}

void ScannerResultView::SetSizeTermId(const std::string& term)
{
    // Every scan writes the size first: the panel's time starts again.
    m_WrittenAt = engine::Time::TimeSinceStart();
    if (engine::SceneObject* o = Find(LocalizedTextPath))
        if (LocalizedCanvasText* text = o->GetComponent<LocalizedCanvasText>())
            text->SetId(term);
}

void ScannerResultView::SetQuantityText(const std::string& labelPath, const std::string& panelPath, int count)
{
    engine::SceneObject* panel = Find(panelPath);
    // A negative count leaves the label's text untouched, so Quantity still reads the number
    // written before the row was hidden.
    if (count < 0) {
        if (panel)
            panel->SetActive(false);
        return;
    }
    if (panel)
        panel->SetActive(true);
    if (engine::ui::Label* label = LabelAt(labelPath))
        label->SetText(QuantityText + std::to_string(count));
}

// Recovers the number from the label by removing the prefix: with "x " as prefix, "x 12" becomes
// "12" and gives 12.
int ScannerResultView::Quantity(const std::string& labelPath) const
{
    const engine::ui::Label* label = LabelAt(labelPath);
    if (!label)
        return 0;
    std::string digits = label->Text();
    // An empty prefix must skip the loop: find would match it at 0 forever while erase removed
    // nothing.
    if (!QuantityText.empty())
        for (std::size_t at = digits.find(QuantityText); at != std::string::npos; at = digits.find(QuantityText))
            digits.erase(at, QuantityText.size());
    int value = 0;
    // Text that does not begin with a number, or a number too large for int, leaves value at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

int ScannerResultView::AnomalyQuantity() const { return Quantity(AnomalyCountTextPath); }
void ScannerResultView::SetAnomalyQuantity(int count) { SetQuantityText(AnomalyCountTextPath, AnomalyPanelPath, count); }
int ScannerResultView::ResourcesQuantity() const { return Quantity(ResourcesCountTextPath); }
void ScannerResultView::SetResourcesQuantity(int count) { SetQuantityText(ResourcesCountTextPath, ResourcesPanelPath, count); }

void ScannerResultView::SetResources(const std::vector<const DraggingResourceDescription*>* resources)
{
    // A null list counts as empty and hides the whole pool.
    const std::size_t shown = resources ? resources->size() : 0;
    for (std::size_t i = 0; i < ResourcesImagesPool.size(); ++i) {
        engine::SceneObject* o = Find(ResourcesImagesPool[i]);
        if (!o)
            continue;
        // A null entry hides its own image and leaves a gap; later kinds keep their positions.
        const DraggingResourceDescription* kind = i < shown ? (*resources)[i] : nullptr;
        o->SetActive(kind != nullptr);
        if (kind)
            if (engine::ui::Image* image = o->GetComponent<engine::ui::Image>())
                image->SetSprite(kind->WalletResourceSprite);
    }
}

int ScannerResultView::ShownImages() const
{
    int shown = 0;
    for (const std::string& path : ResourcesImagesPool)
        if (engine::SceneObject* o = Find(path); o && o->ActiveSelf())
            ++shown;
    return shown;
}

} // namespace durnhold
