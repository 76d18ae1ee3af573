#pragma once
// One object of an object tree as designers write it in content/ JSON, shared by templates and scenes:
//   { "Name": "Turret", "Active": true, "Layer": 8, "Position": [0, 1], "Rotation": 90, "Scale": [1, 1],
//     "Components": [ { "$type": "TurretView", "Range": 4.5 } ], "Children": [ { ... } ] }
// Components keep their JSON, and, when it read without an error, the values decoded from it once, which
// every copy made from the tree takes over.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::templates {

struct ComponentType;
struct ComponentPrototype;

struct ComponentNode {
    const ComponentType* Type = nullptr; // never null once read: entries of unknown type are left out
    nlohmann::json Fields;               // the entry as written, "$type" included
    std::string Path;                    // "Children[0].Components[1]": where error lines point
    bool HadErrors = false;              // its errors were logged when the tree was read, not again per copy
    std::shared_ptr<const ComponentPrototype> Prototype; // the decoded entry; none when it had errors
};

struct ObjectNode {
    std::string Name;              // empty: the tree's owner names it (a template's root takes the asset's name)
    bool Active = true;
    int Layer = 0;                 // 0-31
    Vec2 Position;                 // local, world units
    float Rotation = 0.0f;         // local, degrees counter-clockwise
    Vec2 Scale{1.0f, 1.0f};        // local
    std::vector<ComponentNode> Components;
    std::vector<ObjectNode> Children;
    nlohmann::json ComponentEntries; // "Components" as written, until ObjectTreeReader turns it into Components

    template <class V>
    void Describe(V& v)
    {
        v("Name", Name);
        v("Active", Active);
        v("Layer", Layer);
        v("Position", Position);
        v("Rotation", Rotation);
        v("Scale", Scale);
        v("Components", ComponentEntries);
        v("Children", Children);
    }
};

} // namespace engine::templates
