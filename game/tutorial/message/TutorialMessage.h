#pragma once
// A tutorial message box: a localized text on a background, optionally with a confirm button, placed at a
// point of the 1920 x 1080 reference screen or next to the Spider, following it. The runner makes it under its
// canvas, keeps it in its list while it is shown, and a box is confirmed by being gone: its button hides and
// destroys it. The background is parked far off screen until the layout has sized it to its text.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "game/hero/ISpiderMachine.h" // complete: the container resolves it for Inject

namespace engine::ui {
class RectTransform;
class Button;
} // namespace engine::ui

namespace durnhold {

class LocalizedCanvasText;
class TutorialEntity;
class TutorialMessageAsset;
struct TutorialMessageData;

class TutorialMessage final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TutorialMessage)

    static constexpr float ResolutionWidth = 1920.0f;
    static constexpr float ResolutionHeight = 1080.0f;
    static constexpr engine::Vec2 ParkingPoint{8096.0f, 8096.0f};
    static constexpr const char* PhoneSwitchTurretName = "8_Message_SwitchTurret";
    static constexpr engine::Vec2 PhoneSwitchTurretPivot{1.0f, 1.0f};
    static constexpr engine::Vec2 PhoneSwitchTurretPosition{-260.0f, 388.8f};

    // Paths from the box's object to its parts ("" is the box itself).
    std::string Background;
    std::string Text;
    std::string ApplyText; // optional
    std::string Apply;     // optional

    // Filled when the game runner makes the box through its template factory; a plain copy has none.
    void Inject(ISpiderMachine* spider) { Spider = spider; }

    void Create(const TutorialMessageAsset& asset, TutorialEntity& runner);
    void Create(const TutorialMessageData* data, TutorialEntity& runner);
    // Leaves the runner's list at once and destroys the box's object at the end of the frame.
    void Hide();

    const TutorialMessageAsset* Asset() const { return m_Asset; }
    const TutorialMessageData* Data() const { return m_Data; }
    engine::ui::RectTransform* BackgroundRect() const;
    // Whether the box has left its parking place.
    bool IsPlaced() const { return m_Placed; }

    template <class V>
    void Describe(V& v)
    {
        v("Background", Background);
        v("Text", Text);
        v("ApplyText", ApplyText);
        v("Apply", Apply);
    }

protected:
    void OnCreated() override;
    void OnFixedUpdate() override;

private:
    void OnApply();
    engine::async::Routine Placement(engine::Vec2 recordedSize, unsigned long long recordedPlacements);
    void PlaceOnScreen();
    void FollowSpider();
    LocalizedCanvasText* Label(const std::string& path) const;

    ISpiderMachine* Spider = nullptr;
    const TutorialMessageAsset* m_Asset = nullptr;
    const TutorialMessageData* m_Data = nullptr;
    TutorialEntity* m_Tutorial = nullptr;
    engine::ScopedConnection m_Click;
    bool m_FollowsSpider = false;
    bool m_Placed = false;
    bool m_Hidden = false;
};

} // namespace durnhold
