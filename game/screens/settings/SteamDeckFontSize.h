#pragma once
// Handheld-layout scaling of the label on its object: its font size times FontSizeMultiplier while the flag
// is on; the label's rectangle and its parent's are laid out again at once. SteamDeckTextFontSize keeps
// whole sizes (cut toward zero), as classic text labels have.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "game/screens/settings/SteamDeckScaling.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class SteamDeckFontSize : public SteamDeckScaling, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SteamDeckFontSize)

    float FontSizeMultiplier = 1.5f;

    template <class V>
    void Describe(V& v)
    {
        DescribeScaling(v);
        v("FontSizeMultiplier", FontSizeMultiplier);
    }

    float BaseFontSize() const { return m_Base; }

protected:
    void Capture() override;
    void Scale(bool on) override;
    virtual bool WholeSizes() const { return false; }

private:
    engine::Ref<engine::ui::Label> m_Label;
    float m_Base = 0.0f;
};

class SteamDeckTextFontSize final : public SteamDeckFontSize {
public:
    DURN_DESCRIBABLE(SteamDeckTextFontSize)

protected:
    bool WholeSizes() const override { return true; }
};

} // namespace durnhold
