#pragma once
// The game scene's store of debug shapes (boxes, cell boxes, circles, labels, zone headers) that the wall
// runtime and the kamikaze enemy fill for development views. Nothing draws them in the game.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace durnhold {

class WorldEntity;
class ZoneDescription;

class GizmosRender : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GizmosRender)

    template <class V>
    void Describe(V&)
    {
    }

    struct Box {
        engine::Vec3 Position;
        engine::Vec3 Size;
        engine::Color Colour;
    };
    struct CellBox {
        engine::Vec3Int Cell;
        engine::Vec3 Size;
        engine::Color Colour;
    };
    struct Circle {
        engine::Vec3 Position;
        float Radius = 0.0f;
        engine::Color Colour;
    };
    struct Label {
        engine::Vec3 Position;
        std::string Text;
        engine::Color Colour;
    };
    struct Header {
        engine::Vec3 Position;
        std::string Text;
    };

    std::vector<Box> GizmosActionsCollection;
    std::map<std::string, std::vector<Box>, std::less<>> TempGizmosActionsCollection;
    std::map<std::string, std::vector<CellBox>, std::less<>> TempGizmosTilemapActionsCollection;
    std::map<std::string, std::vector<Circle>, std::less<>> TempCircles;
    std::map<std::string, std::vector<Label>, std::less<>> GizmosTextsCollection;
    std::map<const ZoneDescription*, Header> ZonesHeaders;
    WorldEntity* World = nullptr;

    void AddCubeGizmos(engine::Vec3 position, engine::Vec3 size); // opaque blue
    void AddCubeGizmos(engine::Vec3 position, engine::Vec3 size, engine::Color colour);
    void AddTempGizmos(const std::string& id, engine::Vec3 position, engine::Vec3 size, engine::Color colour);
    void AddTempTilemapGizmos(const std::string& id, engine::Vec3Int cell, engine::Vec3 size, engine::Color colour);
    void AddCircle(const std::string& id, engine::Vec3 position, float radius, engine::Color colour);
    void RemoveCircle(std::string_view id);
    // Removes the id's boxes and cell boxes.
    void ClearTempGizmos(std::string_view id);
    void AddText(const std::string& id, engine::Vec3 position, const std::string& text); // opaque white
    void AddText(const std::string& id, engine::Vec3 position, const std::string& text, engine::Color colour);
    void RemoveText(std::string_view id);
    void SetText(const ZoneDescription* zone, engine::Vec3 position, const std::string& text);
    void Clear();
    // The world service hands over the run's world through this.
    void SetWorld(WorldEntity* world) { World = world; }

protected:
    void OnDestroyed() override { Clear(); }
};

} // namespace durnhold
