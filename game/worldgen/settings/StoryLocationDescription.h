#pragma once
// A story room: its NoteKey is its identity and the key of its note in the profile; its first dialog key
// identifies it against the profile too.
#include <string>
#include <vector>

#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/settings/LocationDescription.h"

namespace durnhold {

class StoryLocationDescription : public LocationDescription {
public:
    DURN_LOADED_ASSET(StoryLocationDescription)

    // The note that the tier named "Down4" forces into its last branch.
    static constexpr std::string_view ForcedNoteKey = "ThisIsVeryKostilNOTCHANGE";

    struct Dialog {
        std::string Key;
        bool IsPlayerSpeak = false;

        template <class V>
        void Describe(V& v)
        {
            v("Key", Key);
            v("IsPlayerSpeak", IsPlayerSpeak);
        }
    };

    std::string NoteKey;
    std::vector<Dialog> DialogsKeys;
    BlockDescription* UnbreakableBlock = nullptr;
    BlockDescription* DungeonBlock = nullptr;
    BlockDescription* EnterToDungeon = nullptr; // the room's entrance block
    int BlockHealth = 0;
    engine::TileBase* BackGroundTile = nullptr; // the room's back wall

    template <class V>
    void Describe(V& v)
    {
        LocationDescription::Describe(v);
        v("NoteKey", NoteKey);
        v("DialogsKeys", DialogsKeys);
        v("UnbreakableBlock", UnbreakableBlock);
        v("DungeonBlock", DungeonBlock);
        v("EnterToDungeon", EnterToDungeon);
        v("BlockHealth", BlockHealth);
        v("BackGroundTile", BackGroundTile);
    }
};

} // namespace durnhold
