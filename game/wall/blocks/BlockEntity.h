#pragma once
// One block of a cave branch: its health, its crack overlay turned toward the last hitter, the loot it holds
// and what it leaves when it breaks (a ruin effect and a sound at its cell). It never touches the world model:
// it raises OnDeath once and the branch that made it writes the change back. Its views lie on its tile map and
// show only once the fog has revealed the block.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/audio/AudioContext.h"
#include "game/wall/blocks/IDamagable.h"
#include "game/wall/blocks/IDungeonTileEntity.h"

namespace engine {
class SceneObject;
class Sprite;
class Tilemap;
} // namespace engine

namespace durnhold {

class BlockDescription;
class DraggingResourceDescription;
class GizmosRender;
class InjectedCreatingPrefabsFactory;
class ResourceEntity;

class BlockEntity : public engine::Object, public IDamagable, public IDungeonTileEntity {
public:
    static constexpr const char* BreakingSpriteLayer = "Tilemap";
    static constexpr engine::Vec2 RadiusSpawnResources{0.1f, 0.1f};

    BlockEntity(const BlockDescription* description, int blockHealth, engine::Vec3Int blockPosition, engine::Tilemap* tilemap,
                GizmosRender* render, InjectedCreatingPrefabsFactory* factory);
    ~BlockEntity() override;

    // IDungeonTileEntity: visible when its cell's fog tile has been revealed.
    bool IsVisible() const override;
    bool IsTransparent() const override { return false; }
    engine::Vec3Int BlockPosition() const override { return m_Position; }
    void ShowBlockResource() override;

    // IDamagable.
    engine::Event<IDamagable&>& OnDeath() override { return m_OnDeath; }
    int CurrentHealth() const override { return m_CurrentHealth; }
    void TakeDamage(int damage, engine::Vec2 attacker, const std::function<void(BlockEntity&)>& callback) override;

    int MaxHealth() const { return m_MaxHealth; }
    bool IsBreakable() const { return m_IsBreakable; }
    bool IsDeath() const { return m_IsDeath; }
    bool ContainsResource() const { return m_IsContainsResource; }
    const DraggingResourceDescription* Resource() const { return m_ResourceDescription; }
    const BlockDescription* Description() const { return m_Description; }
    engine::Tilemap* Tilemap() const;
    int ResourcesCount() const { return m_Count; }
    void SetResourcesCount(int count);

    // Gives the block its loot once; false (and nothing changed) when it holds loot already, without a
    // description, or when it cannot break.
    bool SetResource(const DraggingResourceDescription* description, int count, bool showResourceOnBlock);
    // The items of its loot, made on the first call (count plus extra, a relic always one) and pushed toward
    // the attacker; later calls return the same items. Empty without loot.
    const std::vector<std::shared_ptr<ResourceEntity>>& GetResource(engine::Vec3 attacker, int additionalLootCount);
    // One item of a given kind at the block, pushed toward the attacker; not kept by the block.
    std::shared_ptr<ResourceEntity> CreateResource(const DraggingResourceDescription* resource, engine::Vec3 attacker);
    // Destroys its crack and loot views; the tile and the events stay.
    void Dispose();

    engine::SceneObject* BreakableView() const;
    engine::SceneObject* ResourceView() const;

    // Which of count crack sprites a block of current health out of max shows: (1 - current / max) x
    // (count - 1), to the nearest integer with halves to even, within the list.
    static int CrackSpriteIndex(int current, int max, int count);
    // The z rotation, in degrees, that turns the crack from a view at `view` toward an attacker: a multiple
    // of 90.
    static float CrackRotation(engine::Vec2 view, engine::Vec2 attacker);

private:
    engine::SceneObject* CreateView(const char* name, const engine::Sprite* sprite, int order, bool breakingScale);
    engine::Vec2 CellCentre() const;
    engine::Vec2 ScatteredPoint() const;

    const BlockDescription* m_Description;
    engine::Vec3Int m_Position;
    engine::Ref<engine::Tilemap> m_Tilemap;
    engine::Ref<engine::SceneObject> m_ResourceView;
    engine::Ref<engine::SceneObject> m_BreakableView;
    std::vector<std::shared_ptr<ResourceEntity>> m_Entity;
    const DraggingResourceDescription* m_ResourceDescription = nullptr;
    engine::Ref<GizmosRender> m_Render;
    InjectedCreatingPrefabsFactory* m_Factory;
    AudioContext m_Audio;
    bool m_IsContainsResource = false;
    int m_Count = 0;
    bool m_IsBreakable;
    engine::Event<IDamagable&> m_OnDeath;
    int m_CurrentHealth;
    int m_MaxHealth;
    bool m_IsDeath = false;
};

} // namespace durnhold
