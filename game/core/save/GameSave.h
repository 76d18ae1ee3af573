/*
 * Holds one saved game and describes how it is streamed: a few version and text fields, then the
 * profile. The member function handles those fields and passes the profile on to the free function
 * below, which lists what a profile stores. The same lists serve saving and loading, so the order
 * of reading matches the order of writing; only the handling of a null profile differs.
 */
#pragma once
// The record stored per profile. Its field list (and the stored fields of the profile) are given here once
// for both data formats; names are the stored names.
#include <memory>
#include <string>

#include <cereal/cereal.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "game/core/profile/ProfileEntity.h"

namespace durnhold {

class GameSave {
public:
    static constexpr int CurrentVersion = 1;

    GameSave() = default;
    explicit GameSave(std::shared_ptr<ProfileEntity> profile) : Profile(std::move(profile)) {}

    int Version = CurrentVersion;
    std::string GameVersion;
    std::string Level;     // written empty
    std::string Timestamp; // UTC "yyyyMMddHHmmssffff", set by the repository
    std::shared_ptr<ProfileEntity> Profile;

    template <class Archive>
    void serialize(Archive& ar)
    {
        // The profile is read through the pointer, so a default-made record needs an object first.
        // A profile that is already there is filled in place, and others who share the pointer see
        // the change.
        if constexpr (Archive::is_loading::value) {
            if (!Profile)
                Profile = std::make_shared<ProfileEntity>();
        }
        ar(cereal::make_nvp("Version", Version), cereal::make_nvp("GameVersion", GameVersion), cereal::make_nvp("Level", Level),
           cereal::make_nvp("Timestamp", Timestamp));
        if constexpr (Archive::is_saving::value) {
            // A null profile is stored as a default one, because the loader reads this field
            // unconditionally.
            ProfileEntity empty;
            ar(cereal::make_nvp("Profile", Profile ? *Profile : empty));
        } else {
            ar(cereal::make_nvp("Profile", *Profile));
        }
    }
};

// Not a member of ProfileEntity: the call is resolved by argument lookup.
template <class Archive>
void serialize(Archive& ar, ProfileEntity& p)
{
    ar(cereal::make_nvp("Name", p.Name), cereal::make_nvp("Id", p.Id), cereal::make_nvp("DustQuantity", p.DustQuantity),
       cereal::make_nvp("KeyQuantity", p.KeyQuantity), cereal::make_nvp("BoughtRelics", p.BoughtRelics),
       cereal::make_nvp("LastNoteKeys", p.LastNoteKeys), cereal::make_nvp("StartDungeonNames", p.StartDungeonNames),
       cereal::make_nvp("Tutorials", p.Tutorials), cereal::make_nvp("LockedGenerationRelics", p.LockedGenerationRelics),
       cereal::make_nvp("MetashopDialogsReaded", p.MetashopDialogsReaded), cereal::make_nvp("TurretsFound", p.TurretsFound),
       cereal::make_nvp("IsBossDeath", p.IsBossDeath), cereal::make_nvp("IsCoreFind", p.IsCoreFind),
       cereal::make_nvp("IsEndGame", p.IsEndGame), cereal::make_nvp("CurrentDifficulty", p.CurrentDifficulty),
       cereal::make_nvp("Stats", p.Stats));
}

} // namespace durnhold
