/*
 * Runs a conversation as an index into the list of lines. The interaction press, filtered by the
 * base to the zone, sets it to 0 and shows the bubble made at start; each skip moves it on, and
 * running past the last line ends the conversation. Leaving the zone goes through the same ending,
 * which resets the index to -1, hides the bubble and writes to the profile and the statistic.
 */
#include "game/wall/story/DialogTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/story/DialogView.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

void DialogTrigger::OnStarted()
{
    InteractionTriggerView::OnStarted();
    // A zone made without a container still gets a plain bubble.
    InjectedCreatingPrefabsFactory plain;
    if (ViewPrefab)
        m_View = (m_Factory ? m_Factory : &plain)->Instantiate<DialogView>(*ViewPrefab, &Owner());
    // The bubble is made once and reused for every line, so it stays hidden until ShowLine turns
    // it on.
    if (DialogView* view = m_View.Get())
        view->Owner().SetActive(false);
    if (m_Input)
        m_SkipConnection = m_Input->OnSkip().AddScoped([this] { OnSkip(); });
}

void DialogTrigger::OnDestroyed()
{
    // The skip handler captures this object, so it is disconnected here rather than left to fire
    // later.
    m_SkipConnection = {};
    InteractionTriggerView::OnDestroyed();
}

bool DialogTrigger::CheckDialog() const
{
    if (!Dialog.empty())
        return true;
    Log::e("[DialogTrigger] " + (m_Source.empty() ? Owner().Name() : m_Source) + ": the conversation has no lines");
    return false;
}

void DialogTrigger::OnInteract()
{
    // A press during a running conversation is ignored; otherwise it would jump back to the first
    // line.
    if (m_IsInteraction || !CheckDialog())
        return;
    Interact().Forget();
}

engine::async::Task<void> DialogTrigger::Interact()
{
    m_CurrentDialogIndex = 0;
    ShowLine(0);
    m_IsInteraction = true;
    co_await engine::async::Delay(0.05);
    SetZoneObjectsActive(false);
}

void DialogTrigger::OnSkip()
{
    // The skip input is heard for the zone's whole life, so skips outside a conversation must not
    // move the index.
    if (!m_IsInteraction)
        return;
    // With three lines the index goes 0, 1, 2 on the first two skips; the third makes it 3, equal
    // to the size, and ends the conversation.
    ++m_CurrentDialogIndex;
    if (m_CurrentDialogIndex < static_cast<int>(Dialog.size())) {
        ShowLine(m_CurrentDialogIndex);
        return;
    }
    EndInteract();
    // The prompt comes back only if the hero still stands in the zone, ready to start the
    // conversation again.
    if (m_IsInZone)
        SetZoneObjectsActive(true);
}

void DialogTrigger::ShowLine(int index)
{
    DialogView* view = m_View.Get();
    if (!view || index < 0 || index >= static_cast<int>(Dialog.size()))
        return;
    const StoryLocationDescription::Dialog& line = Dialog[static_cast<size_t>(index)];
    engine::SceneObject& bubble = view->Owner();
    // The bubble is placed afresh for each line, as speakers may alternate. A hero at (10, 2) with
    // an offset of (0, 3) puts it at (10, 5); without a hero the offset is taken from the origin.
    // If the other speaker's point is not found, the bubble keeps its last position.
    if (line.IsPlayerSpeak) {
        IUnitEntity* hero = m_Player ? m_Player->HeroEntity() : nullptr;
        const engine::Vec2 at = hero ? hero->Position() : engine::Vec2{};
        bubble.SetPosition({at.x + Offset.x, at.y + Offset.y});
    } else if (engine::SceneObject* point = engine::ui::PersistentCall::Resolve(Owner(), NpcTextPositionPath)) {
        bubble.SetPosition(point->Position());
    }
    bubble.SetActive(true);
    view->SetText(line.Key).Forget();
    view->SetDialogTrigger(this);
}

void DialogTrigger::EndInteract()
{
    m_CurrentDialogIndex = -1;
    if (DialogView* view = m_View.Get())
        view->Owner().SetActive(false);
    m_IsInteraction = false;
    if (!CheckDialog())
        return;
    if (ProfileEntity* profile = m_World ? m_World->Profile() : nullptr)
        profile->AddLastNoteKey(Dialog[0].Key);
    // Once per zone and run: walking in and out again must not count the room again.
    if (StatStreamerRoom && (m_World ? m_World->MarkOncePerRun("StatStreamerRoom " + Dialog[0].Key) : !m_IsStatRaised)) {
        // This flag decides only in a zone without a world; otherwise the world's once-per-run
        // mark does.
        m_IsStatRaised = true;
        SdkController::StatIncrease(StatStreamerRoom);
    }
}

void DialogTrigger::OnExitZone()
{
    // The base hides the prompt and clears the zone flag; EndInteract touches neither.
    InteractionTriggerView::OnExitZone();
    EndInteract();
}

} // namespace durnhold
