/*
 * Keeps the profile slots in step with the save repository: stored records fill them at
 * construction, and scene changes and the quit write them back. A profile's id doubles as its slot
 * index and as the start of its save name, so it must stay fixed while the profile is stored.
 * Changes to the slots raise OnProfilesUpdated with the whole array. The factory, repository and
 * scene manager are held without ownership and must outlive the container.
 */
#include "game/core/profile/ProfileEntityContainer.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/log/Log.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/settings/VersionSettings.h"

namespace durnhold {

ProfileEntityContainer::ProfileEntityContainer(ProfileEntity::Factory& factory, ISaveRepository& saver, engine::SceneManager* scenes,
                                               engine::Application* app)
    : Factory(factory), Saver(saver), m_Scenes(scenes), m_App(app ? app : engine::Application::Current())
{
    // Asked for in the body, after every member is initialised, so even an answer given at once
    // finds the slots ready. A listener added after construction may have missed that first event
    // and can check ProfilesWereUpdatedOnce.
    Saver.UpdateAllSaveData([this](const std::vector<std::shared_ptr<GameSave>>& saves) { UpdateProfiles(saves); });
    if (m_App)
        m_QuitConnection = m_App->OnQuitting.Add([this] { OnQuitting(); });
    if (m_Scenes)
        m_SceneConnection = m_Scenes->OnActiveSceneChanged.Add([this](engine::Scene* previous, engine::Scene* next) {
            OnActiveSceneChanged(previous, next);
        });
}

ProfileEntityContainer::~ProfileEntityContainer()
{
    // The application may be gone before this container, so its pointer is first compared with the
    // current one and not followed unless they match. After a quit the connection is already empty
    // and this step is skipped.
    if (m_QuitConnection && m_App && engine::Application::Current() == m_App)
        m_App->OnQuitting.Remove(m_QuitConnection);
    if (m_SceneConnection && m_Scenes)
        m_Scenes->OnActiveSceneChanged.Remove(m_SceneConnection);
}

// Id 1 and name "Rook" give "1Rook". Saving and removing both build the name here, so changing
// Name or Id between them would make them address different records.
std::string ProfileEntityContainer::SaveName(const ProfileEntity& profile) { return std::to_string(profile.Id) + profile.Name; }

std::shared_ptr<ProfileEntity> ProfileEntityContainer::ProfileAt(int index) const
{
    if (index < 0 || index >= MaxProfileQuantity)
        return nullptr;
    return m_Profiles[static_cast<std::size_t>(index)];
}

void ProfileEntityContainer::UpdateProfiles(const std::vector<std::shared_ptr<GameSave>>& saveData)
{
    Log::i("[ProfileEntityContainer] Updating Profiles");
    // Clearing first makes this a full replacement: a profile absent from the answer leaves its
    // slot, and of two records with the same id the later one wins.
    m_Profiles = {};
    bool any = false;
    for (const auto& record : saveData) {
        if (!record || !record->Profile)
            continue;
        const int id = record->Profile->Id;
        if (id < 0 || id >= MaxProfileQuantity) {
            // A stored id picks the slot: one outside the slots is never an index.
            Log::e(fmt::format("[ProfileEntityContainer] The save of profile [{0}] has the ID [{1}], not a slot from 0 to {2}; it is not loaded",
                               record->Profile->Name, id, MaxProfileQuantity - 1));
            continue;
        }
        m_Profiles[static_cast<std::size_t>(id)] = record->Profile;
        any = true;
    }
    // Made here rather than in the profile's constructor: decoding makes profiles on the saving thread too.
    if (any)
        SdkController::Prewarm();
    OnProfilesUpdated.Raise(m_Profiles);
    // Set after the event, so a listener called during the first update still reads false.
    profilesWereUpdatedOnce = true;
}

void ProfileEntityContainer::CreateProfile(const std::string& name, int index)
{
    if (index < 0 || index >= MaxProfileQuantity) {
        Log::e(fmt::format("[ProfileEntityContainer] There is no profile slot {0}; profile [{1}] is not created", index, name));
        return;
    }
    auto profile = Factory.Create(name, index);
    // A factory that answers null leaves the slot empty, and the event is raised all the same.
    m_Profiles[static_cast<std::size_t>(index)] = profile;
    if (profile)
        profile->ChangeSteamDeckData(true);
    OnProfilesUpdated.Raise(m_Profiles);
}

int ProfileEntityContainer::CreateProfile(const std::string& name)
{
    // The lowest free slot wins: with 0 and 2 taken, the answer is 1.
    for (int i = 0; i < MaxProfileQuantity; ++i)
        if (!m_Profiles[static_cast<std::size_t>(i)]) {
            CreateProfile(name, i);
            return i;
        }
    Log::e("[ProfileEntityContainer] Every profile slot is taken; profile [" + name + "] is not created");
    return -1;
}

void ProfileEntityContainer::RemoveProfile(const ProfileEntity* profile)
{
    if (!profile)
        return;
    Log::i(fmt::format("[ProfileEntityContainer] Removing profile {0}.", profile->Id));
    for (int i = 0; i < MaxProfileQuantity; ++i) {
        auto& slot = m_Profiles[static_cast<std::size_t>(i)];
        // Slots are matched by pointer, so another object with the same id and name removes
        // nothing.
        if (slot.get() != profile)
            continue;
        Log::i(fmt::format("Removing profile at index [{0}] with ID [{1}] and name [{2}].", i, profile->Id, profile->Name));
        // Everything that reads profile comes before slot.reset(), which may drop the last owner
        // and leave the raw pointer dangling.
        Saver.Delete(SaveName(*profile));
        // A run must not play a profile that is no longer saved: its progress would be lost.
        if (ChooseEntity.get() == profile)
            ChooseEntity.reset();
        slot.reset();
        OnProfilesUpdated.Raise(m_Profiles);
        return;
    }
    Log::w(fmt::format("[ProfileEntityContainer] Profile {0} is in no slot; nothing is removed", profile->Id));
}

void ProfileEntityContainer::SaveProfiles()
{
    const VersionSettings* version = ShortAccess::Version();
    for (const auto& profile : m_Profiles) {
        if (!profile)
            continue;
        Log::i(fmt::format("Saving profile with ID [{0}] and name [{1}].", profile->Id, profile->Name));
        GameSave save(profile);
        // Without version settings the profile is still saved, with an empty version text.
        save.GameVersion = version ? version->ShortVersion() : std::string();
        Saver.Save(SaveName(*profile), save);
    }
}

void ProfileEntityContainer::OnActiveSceneChanged(engine::Scene*, engine::Scene*) { SaveProfiles(); }

void ProfileEntityContainer::OnQuitting()
{
    // Unsubscribing first keeps a repeated notice from saving again, and clearing the connection
    // keeps the destructor from removing it twice.
    if (m_App)
        m_App->OnQuitting.Remove(m_QuitConnection);
    m_QuitConnection = {};
    SaveProfiles();
    // No frames follow the quit: a write left to the background thread would never be made.
    Saver.WaitForPendingWrites();
}

} // namespace durnhold
