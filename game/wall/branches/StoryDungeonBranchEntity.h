#pragma once
// A story room of the tier: a small designer cave laid onto the wall's maps with its picture (a dialog or a
// letter inside) over it. Breaking the block just left of the picture opens the room. Its loot lies loose at
// one cell; a relic picked up is not made again in the run, and the room's loose resources stop once the room
// has been opened. Story blocks pay nothing: their deaths raise no OnDestroyBlock and keep no counts.
#include <memory>
#include <stop_token>

#include "game/wall/branches/DungeonBranchEntity.h"

namespace durnhold {

class StoryLocationDescription;
struct StoryRoomMetadata;

class StoryDungeonBranchEntity final : public DungeonBranchEntity {
public:
    using DungeonBranchEntity::DungeonBranchEntity;

    // Sets each only where it is not yet set.
    void InitStoryMeta(const StoryLocationDescription* location, StoryRoomMetadata& metadata);

    DungeonSize Size() const override { return DungeonSize::Small; }
    engine::Vec2Int GridSize() const override;
    bool IsContainsWowContent() const override { return true; }
    bool IsContainsRelic() const override { return false; }
    int Item(const ResourceTag*) const override { return 0; }
    engine::async::Task<void> Init(std::stop_token token) override;
    void OnBlockDeath(IDamagable& o) override;

    engine::Vec3Int EnterToRoom() const { return m_EnterToRoom; }
    bool IsResourcesGenerate() const { return m_IsResourcesGenerate; }
    StoryRoomMetadata* StoryMetadata() const { return m_StoryMetadata; }
    engine::SceneObject* RoomBackground() const { return m_WowLocation.Get(); }

private:
    engine::async::Task<void> BuildStory(BuildToken token);
    engine::async::Task<void> GenerateBlocks(engine::Vec3Int origin, BuildToken token);
    void MakeLoot(engine::Vec3Int cell);

    StoryRoomMetadata* m_StoryMetadata = nullptr;
    const StoryLocationDescription* m_StoryDescription = nullptr;
    engine::Vec3Int m_EnterToRoom{};
    bool m_IsResourcesGenerate = false;
    bool m_HasEnterToRoom = false;
};

} // namespace durnhold
