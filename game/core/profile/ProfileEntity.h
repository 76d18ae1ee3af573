#pragma once
// One player's progress across runs: Dust, keys, bought shop relics, relics found, story notes read,
// tutorials done, turrets found, the milestones of the ending and the chosen difficulty. Every field from
// Name to Stats is stored in the profile's save file; the events are not.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/profile/Difficulty.h"

namespace engine::assets {
class Asset;
}

namespace durnhold {

class IdentifiableBalanceObject;

class ProfileEntity {
public:
    // Makes the profiles of new slots (and warms up the achievements service on the main thread).
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::shared_ptr<ProfileEntity> Create(const std::string& name, int id);
    };

    static constexpr const char* SteamDeckKey = "IsSteamDeck";

    // Decoding a save makes profiles too, also on the saving thread: construction touches nothing else.
    ProfileEntity() = default;
    ProfileEntity(std::string name, int id) : Name(std::move(name)), Id(id) {}
    ProfileEntity(const ProfileEntity&) = delete;
    ProfileEntity& operator=(const ProfileEntity&) = delete;

    engine::Event<int> OnChangeDustQuantity;
    engine::Event<int> OnChangeKeyQuantity;
    engine::Event<bool> OnChangeSteamDeckInfo;

    std::string Name;
    int Id = 0;
    int DustQuantity = 0;
    int KeyQuantity = 0;
    std::vector<std::string> BoughtRelics;
    std::vector<std::string> LastNoteKeys;
    std::vector<std::string> StartDungeonNames;
    std::vector<std::string> Tutorials;
    std::vector<std::string> LockedGenerationRelics;
    std::vector<std::string> MetashopDialogsReaded;
    std::vector<std::string> TurretsFound;
    bool IsBossDeath = false;
    bool IsCoreFind = false;
    bool IsEndGame = false;
    Difficulty CurrentDifficulty = Difficulty::Normal;
    std::map<std::string, int> Stats;

    void AdjustDust(int count);
    void AdjustKey();
    void SaveTutorial(const IdentifiableBalanceObject* asset);
    bool HasRelic(const engine::assets::Asset* bluePrint) const;
    void AddLastNoteKey(const std::string& key);
    void SaveTurretFound(const engine::assets::Asset* turret);
    void ChangeSteamDeckData(bool isSteamDeck);

    // The handheld layout: one process-wide preference, true only when it holds the integer 1.
    static bool IsSteamDeck();
    static void SetIsSteamDeck(bool value);
};

} // namespace durnhold
