#pragma once
// The three profile slots of the process and the chosen profile that every run reads. Loads every stored
// profile when it is made, and saves every profile whenever the active scene changes and when the
// application quits.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/profile/ProfileEntity.h"

namespace engine {
class Application;
class Scene;
class SceneManager;
} // namespace engine

namespace durnhold {

class GameSave;
class ISaveRepository;

class ProfileEntityContainer {
public:
    static constexpr int MaxProfileQuantity = 3;
    using ProfileSlots = std::array<std::shared_ptr<ProfileEntity>, MaxProfileQuantity>;

    // scenes and app may be null (tests); app defaults to the running application.
    ProfileEntityContainer(ProfileEntity::Factory& factory, ISaveRepository& saver, engine::SceneManager* scenes = nullptr,
                           engine::Application* app = nullptr);
    ~ProfileEntityContainer();
    ProfileEntityContainer(const ProfileEntityContainer&) = delete;
    ProfileEntityContainer& operator=(const ProfileEntityContainer&) = delete;

    const ProfileSlots& Profiles() const { return m_Profiles; }
    // The profile of a slot, none for an empty slot or an index outside 0-2.
    std::shared_ptr<ProfileEntity> ProfileAt(int index) const;

    void CreateProfile(const std::string& name, int index);
    // In the first free slot; answers the slot, or −1 when every slot is taken.
    int CreateProfile(const std::string& name);
    void RemoveProfile(const ProfileEntity* profile);
    void SaveProfiles();
    bool ProfilesWereUpdatedOnce() const { return profilesWereUpdatedOnce; }

    // The repository's answer with every stored record.
    void UpdateProfiles(const std::vector<std::shared_ptr<GameSave>>& saveData);

    // The save name of a profile: its id in decimal followed by its name.
    static std::string SaveName(const ProfileEntity& profile);

    engine::Event<const ProfileSlots&> OnProfilesUpdated;
    std::shared_ptr<ProfileEntity> ChooseEntity;

private:
    void OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next);
    void OnQuitting();

    ProfileEntity::Factory& Factory;
    ISaveRepository& Saver;
    ProfileSlots m_Profiles;
    bool profilesWereUpdatedOnce = false;
    engine::SceneManager* m_Scenes = nullptr;
    engine::Application* m_App = nullptr;
    engine::EventConnection m_SceneConnection;
    engine::EventConnection m_QuitConnection;
};

} // namespace durnhold
