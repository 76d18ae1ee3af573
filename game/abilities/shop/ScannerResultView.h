#pragma once
// The dungeon scanner's result panel: the branch's size label, a row with the count of anomalies and a row
// with the count of resources still in the blocks, with one image per resource kind found. A negative count
// hides its row; the pool of images limits how many kinds can be shown. With HideAfter set, the panel hides
// itself that many seconds of game time after it was last written.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

namespace durnhold {

class DraggingResourceDescription;
class LocalizedCanvasText;

class ScannerResultView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ScannerResultView)

    // Children by path from the panel's object.
    std::string LocalizedTextPath;                // the size label
    std::string AnomalyCountTextPath, ResourcesCountTextPath;
    std::vector<std::string> ResourcesImagesPool; // one image per kind that can be shown
    std::string QuantityText = "x ";              // prefix of the counts
    std::string AnomalyPanelPath, ResourcesPanelPath;
    float HideAfter = 0.0f;                       // s of scaled time; 0: the panel stays

    template <class V>
    void Describe(V& v)
    {
        v("LocalizedText", LocalizedTextPath);
        v("AnomalyCountText", AnomalyCountTextPath);
        v("ResourcesCountText", ResourcesCountTextPath);
        v("ResourcesImagesPool", ResourcesImagesPool);
        v("QuantityText", QuantityText);
        v("AnomalyPanel", AnomalyPanelPath);
        v("ResourcesPanel", ResourcesPanelPath);
        v("HideAfter", HideAfter);
    }

    std::string SizeTermId() const;
    // Stores the term in the label and shows its translation at once.
    void SetSizeTermId(const std::string& term);
    int AnomalyQuantity() const;
    void SetAnomalyQuantity(int count);
    int ResourcesQuantity() const;
    void SetResourcesQuantity(int count);
    // Image i shows kind i's wallet sprite; the rest of the pool is hidden. Kinds beyond the pool are not shown.
    void SetResources(const std::vector<const DraggingResourceDescription*>* resources);
    // The images shown.
    int ShownImages() const;

protected:
    void OnUpdate() override;

private:
    engine::SceneObject* Find(const std::string& path) const;
    engine::ui::Label* LabelAt(const std::string& path) const;
    void SetQuantityText(const std::string& labelPath, const std::string& panelPath, int count);
    int Quantity(const std::string& labelPath) const;

    double m_WrittenAt = 0.0; // s of scaled time since the start
};

} // namespace durnhold
