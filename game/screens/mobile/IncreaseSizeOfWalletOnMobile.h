#pragma once
// The wallet panel made larger for a phone when it starts: more room above it, a bigger Dust plate whose
// text sizes itself, a wider resources block, and resource rows scaled up by 1.4. Missing parts are skipped.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
} // namespace engine::ui

namespace durnhold {

class PlayerWalletResourceUI;

class IncreaseSizeOfWalletOnMobile final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(IncreaseSizeOfWalletOnMobile)

    static constexpr float RowScale = 1.4f;

    // Paths from this object.
    PathRef<engine::ui::RectTransform> dustRectTransform;
    PathRef<engine::ui::Image> dustBackgroundImage;
    PathRef<engine::ui::Label> dustText;
    PathRef<engine::ui::RectTransform> resourcesRectTransform;
    PathRef<PlayerWalletResourceUI> resourceCommon;
    PathRef<engine::ui::HorizontalLayoutGroup> resourcesColumns;

    template <class V>
    void Describe(V& v)
    {
        v("dustRectTransform", dustRectTransform.Path);
        v("dustBackgroundImage", dustBackgroundImage.Path);
        v("dustText", dustText.Path);
        v("resourcesRectTransform", resourcesRectTransform.Path);
        v("resourceCommon", resourceCommon.Path);
        v("resourcesColumns", resourcesColumns.Path);
    }

    void Increase();

protected:
    void OnStarted() override { Increase(); }
};

} // namespace durnhold
