#pragma once
// The options window's resolution row: arrows step through the offered sizes (wrapping round), the label
// shows the staged one ("1920x1080") and every staging is reported. It stages only; nothing here touches the
// screen.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ScopedConnection.h"
#include "game/screens/settings/PureResolution.h"
#include "game/screens/settings/ResolutionsModel.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class OptionsResolutionSwitcher final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OptionsResolutionSwitcher)

    std::string LeftButton;  // paths from this object
    std::string RightButton;
    std::string Text;
    const ResolutionsModel* ResolutionsModelAsset = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("LeftButton", LeftButton);
        v("RightButton", RightButton);
        v("Text", Text);
        v("ResolutionsModel", ResolutionsModelAsset);
    }

    engine::Event<const PureResolution&> onValueChanged;
    std::vector<PureResolution> Resolutions;

    const PureResolution& StagedResolution() const { return InternalStagedResolution; }
    // Stores, reports and shows.
    void SetStagedResolution(const PureResolution& resolution);
    // Stores only.
    void SetResolution(int width, int height) { InternalStagedResolution = {width, height}; }
    void SetDefaultResolution() {}
    void SwitchResolutionToNext();
    void SwitchResolutionToPrev();
    // Fills the list from the model now (a window made in code, tests).
    void Build();

protected:
    void OnCreated() override { Build(); }
    void OnDestroyed() override;

private:
    int IndexOfStaged() const;

    PureResolution InternalStagedResolution;
    engine::ScopedConnection m_Left, m_Right;
};

} // namespace durnhold
