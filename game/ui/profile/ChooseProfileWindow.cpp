/*
 * Builds the rows, feeds them from the injected profile container and turns their clicks into
 * profile changes and window switches. OnProfilesUpdate stores the slots in m_Shown and hands each
 * row its profile and actions. Removal spans several calls: Remove marks the slot and shows the
 * panel, FocusNo moves the gamepad focus a little later, and Answer carries out or drops the
 * removal before EndConfirmation gives control back to the rows. Inject has to come before
 * OnCreated for the given factory to make the rows.
 */
#include "game/ui/profile/ChooseProfileWindow.h"

#include <string>

#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/porting/activity/HandleStartRunActivity.h"
#include "game/porting/profile/RemoveOnProfileSelection.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/profile/ChooseProfileElement.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

engine::ui::Button* ChooseProfileWindow::FindButton(const std::string& path, const char* field) const
{
    engine::SceneObject* object = engine::ui::PersistentCall::Resolve(Owner(), path);
    engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (!button)
        Log::e("ChooseProfileWindow on \"" + Owner().Name() + "\": field '" + field + "': no button at \"" + path + "\"");
    return button;
}

void ChooseProfileWindow::OnCreated()
{
    // An empty Parent puts the rows directly under the window.
    engine::SceneObject* parent = Parent.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Parent);
    if (!parent)
        Log::e("ChooseProfileWindow on \"" + Owner().Name() + "\": field 'Parent': no object at \"" + Parent + "\"");
    if (!ElementPrefab)
        Log::e("ChooseProfileWindow on \"" + Owner().Name() + "\": field 'ElementPrefab': missing, the window shows no slots");
    InjectedCreatingPrefabsFactory plain; // without a scene container the rows are plain copies
    InjectedCreatingPrefabsFactory& factory = Factory ? *Factory : plain;
    // A row is kept inactive in its template (its selectables need the window's group above them), so each is
    // switched on once it is in place.
    for (int i = 0; i < ProfileEntityContainer::MaxProfileQuantity; ++i) {
        ChooseProfileElement* row = parent && ElementPrefab ? factory.Instantiate<ChooseProfileElement>(*ElementPrefab, parent) : nullptr;
        if (row)
            row->Owner().SetActive(true);
        // A row that could not be made is stored as null too, so the index in Buttons stays equal
        // to the slot: if row 1 fails, slot 2 is still Buttons[2].
        Buttons.emplace_back(row);
    }
    if (ProfilesContainer)
        OnProfilesUpdate(ProfilesContainer->Profiles());
    else
        Log::w("ChooseProfileWindow on \"" + Owner().Name() + "\": no profile slots were given; the rows stay empty");

    // Looked up on the window's own object. Without a group there, MainGroup gives null and the
    // steps that switch it are skipped.
    mainSlectableGroup = Owner().GetComponent<GamepadSelectableGroup>();
    m_DeletePanel = DeletePanel.empty() ? nullptr : engine::ui::PersistentCall::Resolve(Owner(), DeletePanel);
    if (engine::SceneObject* panel = m_DeletePanel.Get())
        m_DeleteGroup = panel->GetComponent<GamepadSelectableGroup>();
    else
        Log::e("ChooseProfileWindow on \"" + Owner().Name() + "\": field 'DeletePanel': no object at \"" + DeletePanel + "\"");
    m_Yes = FindButton(YesButton, "YesButton");
    m_No = FindButton(NoButton, "NoButton");
    // Both answer buttons stay connected until OnDestroyed, even while the panel is hidden or the
    // window disabled; Answer ignores clicks when nothing is being confirmed.
    if (engine::ui::Button* yes = m_Yes.Get())
        m_Answers[0] = yes->OnClick.AddScoped([this] { Answer(true); });
    if (engine::ui::Button* no = m_No.Get())
        m_Answers[1] = no->OnClick.AddScoped([this] { Answer(false); });
}

void ChooseProfileWindow::OnStarted()
{
    RemoveOnProfileSelection::RemoveSocialMediaButtons(Owner());
    RemoveOnProfileSelection::RemoveQuitButton(Owner());
    RemoveOnProfileSelection::RemoveDlcBanner(Owner());
}

void ChooseProfileWindow::OnEnabled()
{
    if (!ProfilesContainer)
        return;
    // Subscribing and then refreshing at once catches up with changes made while the window was
    // disabled, when no update reached it.
    m_Updates = ProfilesContainer->OnProfilesUpdated.AddScoped(
        [this](const ProfileEntityContainer::ProfileSlots& profiles) { OnProfilesUpdate(profiles); });
    OnProfilesUpdate(ProfilesContainer->Profiles());
}

void ChooseProfileWindow::OnDisabled() { m_Updates.Disconnect(); }

void ChooseProfileWindow::OnDestroyed()
{
    m_Updates.Disconnect();
    for (engine::ScopedConnection& answer : m_Answers)
        answer.Disconnect();
}

// A slot out of range gives null just like a missing row, so callers need a single check for both.
ChooseProfileElement* ChooseProfileWindow::Row(int slot) const
{
    if (slot < 0 || static_cast<size_t>(slot) >= Buttons.size())
        return nullptr;
    return Buttons[static_cast<size_t>(slot)].Get();
}

void ChooseProfileWindow::OnProfilesUpdate(const ProfileEntityContainer::ProfileSlots& profiles)
{
    // Kept because Choose and Answer take the entity to select or remove from here, not from the
    // row.
    m_Shown = profiles;
    for (int i = 0; i < ProfileEntityContainer::MaxProfileQuantity; ++i) {
        ChooseProfileElement* row = Row(i);
        if (!row)
            continue;
        row->SetProfile(profiles[static_cast<size_t>(i)]);
        // The slot is captured by value, so each row's clicks keep their own number after the loop
        // has moved on.
        row->Init([this, i] { Create(i); }, [this, i] { Choose(i); }, [this, i] { Remove(i); });
    }
}

void ChooseProfileWindow::OpenWindow(const WindowAsset* window, const char* field)
{
    // A null asset opens nothing, but the callers have set ChooseEntity by then and it stays set.
    if (!window) {
        Log::e(std::string("ChooseProfileWindow: field '") + field + "': missing, no window opens");
        return;
    }
    WindowsAggregator::SetWindow(window->ID(), true);
}

void ChooseProfileWindow::Create(int slot)
{
    if (!ProfilesContainer)
        return;
    // The name is the slot counted from 1, so slot 0 gets a profile named "1". The entity is then
    // read back from the container to fill the row.
    ProfilesContainer->CreateProfile(std::to_string(slot + 1), slot);
    std::shared_ptr<ProfileEntity> made = ProfilesContainer->ProfileAt(slot);
    if (ChooseProfileElement* row = Row(slot))
        row->SetProfile(made);
    // Set before the difficulty window opens, so whatever runs on opening already finds the new
    // profile chosen.
    ProfilesContainer->ChooseEntity = made;
    HandleStartRunActivity::Instance().RememberLastUsedProfile(slot);
    if (GamepadSelectableGroup* group = MainGroup())
        group->SetEnabled(true);
    OpenWindow(DifficultyWindow, "DifficultyWindow");
}

void ChooseProfileWindow::Choose(int slot)
{
    if (!ProfilesContainer || slot < 0 || slot >= ProfileEntityContainer::MaxProfileQuantity)
        return;
    HandleStartRunActivity::Instance().RememberLastUsedProfile(slot);
    ProfilesContainer->ChooseEntity = m_Shown[static_cast<size_t>(slot)];
    OpenWindow(RoomWindow, "RoomWindow");
}

void ChooseProfileWindow::Remove(int slot)
{
    // A second confirmation would let one Yes answer both.
    if (!ProfilesContainer || IsConfirming() || slot < 0 || slot >= ProfileEntityContainer::MaxProfileQuantity)
        return;
    // From here IsConfirming is true, which blocks further removals until EndConfirmation puts -1
    // back. Slot 0 is a valid pending value, hence the test for >= 0.
    m_PendingRemove = slot;
    if (engine::SceneObject* panel = m_DeletePanel.Get())
        panel->SetActive(true);
    if (GamepadSelectableGroup* group = MainGroup())
        group->SetEnabled(false);
    // The count is raised before the task starts, so the task carries the current number and older
    // ones no longer match. Forget lets it run on without being awaited here.
    FocusNo(++m_Confirmation).Forget();
}

engine::async::Task<void> ChooseProfileWindow::FocusNo(int confirmation)
{
    co_await engine::async::Delay(FocusNoDelay);
    // The panel's group picks its first element once it has sorted them at the end of a frame: the focus on
    // No comes after that, or the pick would take it away again.
    while (DeleteGroup() && DeleteGroup()->WaitingDelayedSorting())
        co_await engine::async::Yield{};
    // Tasks can overlap: if the first question is answered during the delay and a second one
    // begins, the first task wakes holding 1 while m_Confirmation is 2, and stops. IsConfirming
    // covers a question that was answered with no new one after it.
    if (m_Confirmation != confirmation || !IsConfirming())
        co_return;
    GamepadSelectableGroup* group = DeleteGroup();
    engine::ui::Button* no = m_No.Get();
    if (group && no)
        group->SetSelected(no->Owner().GetComponent<GamepadSelectable>(), false);
}

void ChooseProfileWindow::Answer(bool yes)
{
    // A second click on Yes ends here: the first has already put m_PendingRemove back to -1, so
    // nothing more is removed.
    if (!IsConfirming() || !ProfilesContainer)
        return;
    const int slot = m_PendingRemove;
    if (yes) {
        // The row is emptied directly afterwards, so its look does not depend on the container
        // raising an update.
        ProfilesContainer->RemoveProfile(m_Shown[static_cast<size_t>(slot)].get());
        if (ChooseProfileElement* row = Row(slot))
            row->SetProfile(nullptr);
    } else if (ChooseProfileElement* row = Row(slot)) {
        row->SetProfile(ProfilesContainer->ProfileAt(slot));
    }
    EndConfirmation();
}

// Both answers end here, undoing what Remove set up. If the rows' group were left off, the gamepad
// could not get back to them.
void ChooseProfileWindow::EndConfirmation()
{
    m_PendingRemove = -1;
    if (engine::SceneObject* panel = m_DeletePanel.Get())
        panel->SetActive(false);
    if (GamepadSelectableGroup* group = MainGroup())
        group->SetEnabled(true);
}

} // namespace durnhold
