/*
 * Keeps debug shapes in public collections until they are removed. Shapes added under an id are
 * appended to that id's list, so repeated calls pile up until the id is removed, while zone
 * headers hold one entry per zone. Boxes from AddCubeGizmos carry no id and go only with Clear.
 */
#include "game/worldgen/debug/GizmosRender.h"

namespace durnhold {
namespace {
// The maps compare with std::less<>, so find takes the string_view without building a string.
// Erasing by iterator keeps that, and an unknown id changes nothing.
template <class M>
void EraseKey(M& map, std::string_view id)
{
    if (auto it = map.find(id); it != map.end())
        map.erase(it);
}
} // namespace

void GizmosRender::AddCubeGizmos(engine::Vec3 position, engine::Vec3 size) { AddCubeGizmos(position, size, {0, 0, 1, 1}); }

void GizmosRender::AddCubeGizmos(engine::Vec3 position, engine::Vec3 size, engine::Color colour)
{
    GizmosActionsCollection.push_back({position, size, colour});
}

void GizmosRender::AddTempGizmos(const std::string& id, engine::Vec3 position, engine::Vec3 size, engine::Color colour)
{
    TempGizmosActionsCollection[id].push_back({position, size, colour});
}

void GizmosRender::AddTempTilemapGizmos(const std::string& id, engine::Vec3Int cell, engine::Vec3 size, engine::Color colour)
{
    TempGizmosTilemapActionsCollection[id].push_back({cell, size, colour});
}

void GizmosRender::AddCircle(const std::string& id, engine::Vec3 position, float radius, engine::Color colour)
{
    TempCircles[id].push_back({position, radius, colour});
}

void GizmosRender::RemoveCircle(std::string_view id) { EraseKey(TempCircles, id); }

// Circles and texts stored under the same id stay; RemoveCircle and RemoveText take those.
void GizmosRender::ClearTempGizmos(std::string_view id)
{
    EraseKey(TempGizmosActionsCollection, id);
    EraseKey(TempGizmosTilemapActionsCollection, id);
}

void GizmosRender::AddText(const std::string& id, engine::Vec3 position, const std::string& text)
{
    AddText(id, position, text, {1, 1, 1, 1});
}

void GizmosRender::AddText(const std::string& id, engine::Vec3 position, const std::string& text, engine::Color colour)
{
    GizmosTextsCollection[id].push_back({position, text, colour});
}

void GizmosRender::RemoveText(std::string_view id) { EraseKey(GizmosTextsCollection, id); }

void GizmosRender::SetText(const ZoneDescription* zone, engine::Vec3 position, const std::string& text)
{
    // Assignment replaces the zone's earlier header instead of adding a second one.
    ZonesHeaders[zone] = {position, text};
}

// Empties the six shape collections but leaves the World pointer as it is.
void GizmosRender::Clear()
{
    GizmosActionsCollection.clear();
    TempGizmosActionsCollection.clear();
    TempGizmosTilemapActionsCollection.clear();
    TempCircles.clear();
    GizmosTextsCollection.clear();
    ZonesHeaders.clear();
}

} // namespace durnhold
