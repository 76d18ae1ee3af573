/*
 * Fills a message box from its data, parks it off screen and later moves it into place along one
 * of two paths. Create writes the texts, the width and the button state, then chooses: a screen
 * box starts the Placement routine, which waits for a layout before calling PlaceOnScreen, while a
 * box that follows the Spider is moved on each fixed update. Both paths end by setting m_Placed.
 * Hide takes the box away, whether its button or other code asks for it.
 */
#include "game/tutorial/message/TutorialMessage.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/hero/ISpiderMachine.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/message/TutorialMessageAsset.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {
namespace {

// An empty path gives the starting object itself. The result can be null for other paths, so
// callers check it before use.
engine::SceneObject* Part(engine::SceneObject& from, const std::string& path)
{
    return path.empty() ? &from : engine::ui::PersistentCall::Resolve(from, path);
}

// Compares the squared distance, so 1e-10 lets sizes differ by up to about 0.00001 and still count
// as unchanged.
bool SameSize(engine::Vec2 a, engine::Vec2 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

engine::Vec2 RectSize(const engine::ui::RectTransform& rect)
{
    const engine::Rect r = rect.GetRect();
    return {r.width, r.height};
}

} // namespace

engine::ui::RectTransform* TutorialMessage::BackgroundRect() const
{
    engine::SceneObject* o = Part(Owner(), Background);
    return o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Unlike Part, an empty path here means there is no label, so an optional ApplyText left empty
// cannot pick up a text on the box itself.
LocalizedCanvasText* TutorialMessage::Label(const std::string& path) const
{
    if (path.empty())
        return nullptr;
    engine::SceneObject* o = Part(Owner(), path);
    return o ? o->GetComponent<LocalizedCanvasText>() : nullptr;
}

void TutorialMessage::OnCreated()
{
    if (Apply.empty())
        return;
    if (engine::SceneObject* o = Part(Owner(), Apply))
        if (auto* button = o->GetComponent<engine::ui::Button>())
            m_Click = button->OnClick.AddScoped([this] { OnApply(); });
}

void TutorialMessage::OnApply()
{
    AdvancedAudioManager::PlayButtonUI(true);
    Hide();
}

void TutorialMessage::Create(const TutorialMessageAsset& asset, TutorialEntity& runner)
{
    // Set before delegating, because the other overload takes the object's name from m_Asset.
    m_Asset = &asset;
    Create(&asset.MessageData, runner);
}

void TutorialMessage::Create(const TutorialMessageData* data, TutorialEntity& runner)
{
    m_Tutorial = &runner;
    m_Data = data;
    if (!data)
        return;
    Owner().SetName(m_Asset ? m_Asset->AssetName() : std::string("TutorialMessage"));
    if (LocalizedCanvasText* text = Label(Text))
        text->SetId(data->TextId.Term());
    if (!Apply.empty())
        if (engine::SceneObject* button = Part(Owner(), Apply))
            button->SetActive(data->ShowApplyButton);
    engine::ui::RectTransform* background = BackgroundRect();
    if (background) {
        background->AnchoredPosition = ParkingPoint;
        background->SizeDelta.x = data->Width;
    }
    // A box without a machine to follow is placed as a screen box: nothing reads a Spider that is not there.
    m_FollowsSpider = data->OffsetSpider && Spider;
    // Size and count are taken after the text and width are written, so Placement can tell a later
    // layout from this state.
    if (!m_FollowsSpider && background)
        engine::async::Scheduler::Main().Start(*this, Placement(RectSize(*background), background->PlacedCount()));
    if (data->ShowApplyButton)
        if (LocalizedCanvasText* label = Label(ApplyText))
            label->SetId(data->ButtonTextId.Term());
}

engine::async::Routine TutorialMessage::Placement(engine::Vec2 recordedSize, unsigned long long recordedPlacements)
{
    // Yielding first lets Create finish, including the button's label, before the size is
    // compared.
    co_await engine::async::NextFrame{};
    while (true) {
        engine::ui::RectTransform* background = BackgroundRect();
        if (!background)
            co_return;
        // Placed once the layout has sized the box to its text, or has at least run for it: a text that leaves
        // the size as it was must not keep the box parked for good.
        if (!SameSize(RectSize(*background), recordedSize) || background->PlacedCount() != recordedPlacements)
            break;
        // The frame's layout has not reached the box (a frame that draws nothing): lay it out now.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*background);
        // If the forced rebuild raised the count, the loop goes round at once and leaves through
        // the check above. Otherwise it waits a frame, which keeps it from spinning inside one.
        if (background->PlacedCount() == recordedPlacements)
            co_await engine::async::NextFrame{};
    }
    PlaceOnScreen();
}

void TutorialMessage::PlaceOnScreen()
{
    engine::ui::RectTransform* background = BackgroundRect();
    if (!background || !m_Data)
        return;
    const engine::Vec2 p = m_Data->Position;
    // Position (0.75, 0.25) gives (0.25 * 1920, -0.25 * 1080) = (480, -270), and (0.5, 0.5) gives
    // (0, 0).
    background->AnchoredPosition = {(p.x - 0.5f) * ResolutionWidth, (p.y - 0.5f) * ResolutionHeight};
    // A substring match on the name set in Create. On mobile it replaces the position computed
    // above and also moves the pivot.
    if (MobilePlatform::IsMobile() && Owner().Name().find(PhoneSwitchTurretName) != std::string::npos) {
        background->Pivot = PhoneSwitchTurretPivot;
        background->AnchoredPosition = PhoneSwitchTurretPosition;
    }
    m_Placed = true;
}

void TutorialMessage::OnFixedUpdate()
{
    if (m_FollowsSpider)
        FollowSpider();
}

void TutorialMessage::FollowSpider()
{
    engine::ui::RectTransform* background = BackgroundRect();
    if (!background || !m_Data || !Spider)
        return;
    auto* canvas = Owner().GetComponentInParent<engine::ui::Canvas>();
    engine::Camera* camera = canvas && canvas->WorldCamera() ? canvas->WorldCamera() : engine::Camera::Main();
    if (!canvas || !camera)
        return;
    const engine::Vec2 world = Spider->Position() + m_Data->Position;
    const engine::Vec2 point = canvas->ScreenToCanvas(camera->WorldToScreenPoint(world));
    // The anchored position is measured from the anchors' point in the parent's rectangle.
    engine::Rect parent{};
    // Takes the nearest ancestor that has a RectTransform. With none, parent stays zero and the
    // anchor point is (0, 0).
    for (engine::SceneObject* o = background->Owner().Parent(); o; o = o->Parent())
        if (auto* rt = o->GetComponent<engine::ui::RectTransform>()) {
            parent = rt->GetRect();
            break;
        }
    // For a parent with x = -960 and width 1920, AnchorMin.x = 0 gives -960, so a point at x = 100
    // becomes an anchored x of 1060.
    const engine::Vec2 anchor{parent.x + parent.width * background->AnchorMin.x, parent.y + parent.height * background->AnchorMin.y};
    background->AnchoredPosition = point - anchor;
    m_Placed = true;
}

void TutorialMessage::Hide()
{
    if (m_Hidden)
        return;
    // Set before the runner is told, so a call back into Hide returns at once.
    m_Hidden = true;
    if (m_Tutorial)
        m_Tutorial->Hide(*this);
    Owner().OwnerScene().Destroy(Owner());
}

} // namespace durnhold
