/*
 * Runs a block from its first hit to its loot. TakeDamage lowers the health and either updates a
 * crack view or, at death, leaves a ruin, plays the sound and tells the hitter and then the
 * OnDeath listeners. Loot is assigned through SetResource and turned into items by GetResource,
 * independently of the damage path. Views are created inactive and ShowBlockResource activates
 * them, while Dispose has to be called to remove them from the scene. The tile map is held by a
 * reference that can become empty, so its users check it first.
 */
#include "game/wall/blocks/BlockEntity.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/tiles/SiblingTileRule.h"

namespace durnhold {
namespace {
// Serves as the key of the block's debug label: adding and removing must build the same text, such
// as "(3, -2, 0)".
std::string CellText(engine::Vec3Int c)
{
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}
} // namespace

BlockEntity::BlockEntity(const BlockDescription* description, int blockHealth, engine::Vec3Int blockPosition, engine::Tilemap* tilemap,
                         GizmosRender* render, InjectedCreatingPrefabsFactory* factory)
    : m_Description(description), m_Position(blockPosition), m_Tilemap(tilemap), m_Render(render), m_Factory(factory),
      m_IsBreakable(blockHealth > 0), m_CurrentHealth(blockHealth), m_MaxHealth(blockHealth)
{
    // CellCentre reads the position and the tile map, which the initialiser list has already set.
    m_Audio = AudioContext(CellCentre(), /*is3D*/ true);
}

BlockEntity::~BlockEntity() = default;

engine::Tilemap* BlockEntity::Tilemap() const { return m_Tilemap.Get(); }
engine::SceneObject* BlockEntity::BreakableView() const { return m_BreakableView.Get(); }
engine::SceneObject* BlockEntity::ResourceView() const { return m_ResourceView.Get(); }

engine::Vec2 BlockEntity::CellCentre() const
{
    if (const engine::Tilemap* map = m_Tilemap.Get())
        return map->GetCellCenterWorld(m_Position);
    // Without a map a cell counts as one unit square: cell (3, -2) has its centre at (3.5, -1.5).
    return {static_cast<float>(m_Position.x) + 0.5f, static_cast<float>(m_Position.y) + 0.5f};
}

bool BlockEntity::IsVisible() const
{
    const engine::Tilemap* map = m_Tilemap.Get();
    if (!map)
        return false;
    // An empty cell or another kind of tile fails the cast and reads as hidden.
    const auto* rule = dynamic_cast<const SiblingTileRule*>(map->GetTile(m_Position));
    return rule && rule->IsVisible(m_Position, *map);
}

void BlockEntity::ShowBlockResource()
{
    engine::Tilemap* map = m_Tilemap.Get();
    if (!map || !dynamic_cast<const SiblingTileRule*>(map->GetTile(m_Position)))
        return;
    // The fog reveals a block again on every pass that reaches it: only a change is drawn anew.
    if (!map->IsCellVisible(m_Position)) {
        map->SetCellVisible(m_Position, true);
        map->RefreshTile(m_Position);
    }
    // Outside the change check on purpose: a crack view made after the reveal starts inactive and
    // needs a further pass to appear.
    if (auto* view = m_BreakableView.Get())
        view->SetActive(true);
    if (auto* view = m_ResourceView.Get())
        view->SetActive(true);
}

int BlockEntity::CrackSpriteIndex(int current, int max, int count)
{
    if (count <= 0)
        return 0;
    // Health 3 of 10 with 5 sprites gives 0.7 x 4 = 2.8, so index 3. A half goes to the even side:
    // 5 of 10 gives 0 with 2 sprites (0.5) and 2 with 4 sprites (1.5). A maximum of 0 counts as
    // fully broken and avoids the division.
    const double value = (1.0 - (max != 0 ? static_cast<double>(current) / static_cast<double>(max) : 0.0)) * (count - 1);
    const int index = static_cast<int>(std::nearbyint(value)); // the default rounding mode: halves to even
    // Health outside 0 to max would leave the list: -5 of 10 with 5 sprites gives 6, held to 4.
    return index < 0 ? 0 : (index > count - 1 ? count - 1 : index);
}

float BlockEntity::CrackRotation(engine::Vec2 view, engine::Vec2 attacker)
{
    // The angle runs from the attacker to the view. The loops strip quarter turns until the rest
    // lies within -45 to 45, and subtracting that rest leaves the nearest quarter turn: 100 leaves
    // 10 and returns 90, 170 leaves -10 and returns 180.
    const float angle = static_cast<float>(std::atan2(view.y - attacker.y, view.x - attacker.x) * 180.0 / std::numbers::pi);
    float reduced = angle;
    while (reduced > 45.0f)
        reduced -= 90.0f;
    while (reduced < -45.0f)
        reduced += 90.0f;
    return angle - reduced;
}

void BlockEntity::TakeDamage(int damage, engine::Vec2 attacker, const std::function<void(BlockEntity&)>& callback)
{
    // Unbreakable blocks are made with negative health. A dead block takes nothing more: a later hit would
    // leave a crack view behind it.
    if (m_CurrentHealth < 0 || m_IsDeath)
        return;
    m_CurrentHealth -= damage;
    if (m_CurrentHealth < 1) {
        // Set before outside code runs, so a hit dealt from the callback or an OnDeath listener
        // returns at the guard above. Health may stay below zero: 3 hit by 5 leaves -2.
        m_IsDeath = true;
        engine::Tilemap* map = m_Tilemap.Get();
        const auto* ruinTemplate = m_Description ? dynamic_cast<const engine::templates::Template*>(m_Description->BlockRuinAnimation) : nullptr;
        if (ruinTemplate && m_Factory && map) {
            if (engine::SceneObject* ruin = m_Factory->Instantiate(*ruinTemplate, &map->Owner()))
                ruin->SetLocalPosition(map->GetCellCenterLocal(m_Position));
        }
        if (m_Description)
            AdvancedAudioManager::Play(m_Description->DestroyClipContext, m_Audio);
        // The hitter hears first, before the OnDeath listeners change the world in answer to the
        // death.
        if (callback)
            callback(*this);
        m_OnDeath.Raise(*this);
        return;
    }
    const std::vector<const engine::Sprite*>* sprites = m_Description ? &m_Description->BreakableSprites : nullptr;
    // The hit that makes the view also sets its rotation; later hits change the sprite but not the
    // direction.
    if (!m_BreakableView) {
        engine::SceneObject* view = CreateView("BreakableView", sprites && !sprites->empty() ? sprites->front() : nullptr, 2, true);
        if (view) {
            view->SetLocalRotation(CrackRotation(view->Position(), attacker));
            m_BreakableView = view;
        }
    }
    if (!sprites || sprites->empty())
        return;
    engine::SceneObject* view = m_BreakableView.Get();
    auto* renderer = view ? view->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer)
        return;
    engine::Color c = renderer->GetColor();
    c.a = 1.0f;
    renderer->SetColor(c);
    const int index = CrackSpriteIndex(m_CurrentHealth, m_MaxHealth, static_cast<int>(sprites->size()));
    renderer->SetSprite((*sprites)[static_cast<size_t>(index)]);
}

engine::SceneObject* BlockEntity::CreateView(const char* name, const engine::Sprite* sprite, int order, bool breakingScale)
{
    engine::Tilemap* map = m_Tilemap.Get();
    if (!map)
        return nullptr;
    engine::SceneObject& view = map->OwnerScene().CreateObject(name, &map->Owner());
    view.SetActive(false); // shown once the fog reveals the block
    view.SetLocalPosition(map->GetCellCenterLocal(m_Position));
    if (breakingScale && m_Description)
        view.SetLocalScale({m_Description->BreakingScale.x, m_Description->BreakingScale.y});
    auto& renderer = view.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingLayerName(BreakingSpriteLayer);
    renderer.SetSortingOrder(order);
    return &view;
}

void BlockEntity::SetResourcesCount(int count)
{
    // The old label goes first, even when no new one follows. A count below 2 is left out of the
    // text: a resource named "Iron" reads "Iron 3" for three but has no number for one.
    const std::string id = CellText(m_Position);
    GizmosRender* render = m_Render.Get();
    if (render)
        render->RemoveText(id);
    m_Count = count;
    if (render && m_ResourceDescription) {
        const engine::Vec2 c = CellCentre();
        render->AddText(id, {c.x, c.y, 0.0f}, m_ResourceDescription->DebugName + " " + (count >= 2 ? std::to_string(count) : std::string()),
                        m_ResourceDescription->DebugColor);
    }
}

bool BlockEntity::SetResource(const DraggingResourceDescription* description, int count, bool showResourceOnBlock)
{
    if (m_IsContainsResource || !description || m_MaxHealth < 0)
        return false;
    if (showResourceOnBlock)
        m_ResourceView = CreateView((description->Name + "ResourceView").c_str(), description->BlockResourceSprite, 3, false);
    // Must precede SetResourcesCount, which draws the label from this description.
    m_ResourceDescription = description;
    SetResourcesCount(count);
    m_IsContainsResource = true;
    return true;
}

engine::Vec2 BlockEntity::ScatteredPoint() const
{
    // Two named draws fix their order, x before y; as arguments of one call their order would be
    // unspecified. The generator is shared, so adding or dropping a draw shifts the numbers its
    // later users get.
    engine::Random& random = engine::Random::Global();
    const float dx = random.Range(-RadiusSpawnResources.x, RadiusSpawnResources.x);
    const float dy = random.Range(-RadiusSpawnResources.y, RadiusSpawnResources.y);
    return CellCentre() + engine::Vec2{dx, dy};
}

const std::vector<std::shared_ptr<ResourceEntity>>& BlockEntity::GetResource(engine::Vec3 attacker, int additionalLootCount)
{
    // A filled list marks the loot as made, so a different extra count on a later call has no
    // effect. A count of 0 gives nothing, even with extra loot.
    if (!m_Entity.empty() || !m_ResourceDescription || m_Count <= 0)
        return m_Entity;
    // Extra loot does not multiply relics: with a count of 1 and 3 extra, a relic yields 1 item
    // and another resource 4.
    const int extra = dynamic_cast<const DraggingRelicDescription*>(m_ResourceDescription) ? 0 : additionalLootCount;
    const int total = extra + m_Count;
    for (int i = 0; i < total; ++i) {
        auto item = std::make_shared<ResourceEntity>(m_ResourceDescription, m_Factory);
        const engine::Vec2 at = ScatteredPoint();
        item->Generate({at.x, at.y, 0.0f});
        m_Entity.push_back(std::move(item));
    }
    for (const auto& item : m_Entity)
        item->PushOut(attacker, 0.0f);
    // This is the block's own list, so the reference must not outlive the block.
    return m_Entity;
}

std::shared_ptr<ResourceEntity> BlockEntity::CreateResource(const DraggingResourceDescription* resource, engine::Vec3 attacker)
{
    if (!resource)
        return nullptr;
    const engine::Vec2 at = ScatteredPoint();
    auto item = std::make_shared<ResourceEntity>(resource, m_Factory);
    item->Generate({at.x, at.y, 0.0f});
    item->PushOut(attacker, 0.0f);
    return item;
}

// The destructor does not remove the views, so the owner calls this before letting the block go.
// Clearing the references makes a second call do nothing.
void BlockEntity::Dispose()
{
    if (engine::SceneObject* view = m_BreakableView.Get())
        view->OwnerScene().Destroy(*view);
    if (engine::SceneObject* view = m_ResourceView.Get())
        view->OwnerScene().Destroy(*view);
    m_BreakableView.Reset();
    m_ResourceView.Reset();
}

} // namespace durnhold
