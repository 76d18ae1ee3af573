/*
 * Builds live objects from an ObjectNode tree in a fixed order: create and fill, place the root,
 * inject, activate. Fill walks the tree depth first and appends each component with its node to
 * one shared list; Build then walks that list, so injection follows creation order and starts once
 * the last component exists. A component that throws while being read or injected is logged with
 * its file and path, and the rest of the tree goes on.
 */
#include "engine/templates/ObjectTreeBuilder.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentPrototype.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectNode.h"

namespace engine::templates {
namespace {

// Pairs a component with the node it came from. The node pointer leads into the caller's tree,
// which must stay unchanged until Build returns.
struct Made {
    Component* component;
    const ComponentNode* node;
};

void Fail(const BuildContext& context, const ComponentNode& node, const std::string& message)
{
    Logger::Error(std::string(context.File) + ": field '" + node.Path + "': " + message);
}

void Fill(const ObjectNode& node, SceneObject& object, const BuildContext& context, std::vector<Made>& made)
{
    object.SetLayer(node.Layer);
    object.SetLocalPosition(node.Position);
    object.SetLocalRotation(node.Rotation);
    object.SetLocalScale(node.Scale);
    for (const ComponentNode& entry : node.Components) {
        if (!entry.Type)
            continue;
        Component& component = entry.Type->Add(object);
        // Listed before its fields are read, so a component whose reading throws stays on the
        // object and is still injected.
        made.push_back({&component, &entry});
        assets::FieldReader reader(context.Assets, std::string(context.File), entry.Fields, entry.Path);
        // The entry's errors were reported when the tree was read; a copy only takes the defaults again.
        std::optional<assets::FieldReader::QuietScope> quiet;
        if (entry.HadErrors)
            quiet.emplace();
        const assets::FieldReader::TrustedScope trusted;
        // Has to come before ReadFields, which draws on these values. An entry that had errors has
        // no prototype, so its reader works from the entry's JSON.
        if (entry.Prototype)
            reader.CopyFrom(entry.Prototype->Fields);
        try {
            entry.Type->Fields(component).ReadFields(reader);
        } catch (const std::exception& e) {
            if (!entry.HadErrors)
                Fail(context, entry, std::string("could not be read: ") + e.what());
        }
    }
    for (const ObjectNode& childNode : node.Children) {
        SceneObject& child = object.OwnerScene().CreateObject(childNode.Name.empty() ? "Object" : childNode.Name, &object);
        child.SetActive(childNode.Active); // under a held root: no handler runs yet
        Fill(childNode, child, context, made);
    }
}

} // namespace

SceneObject& ObjectTreeBuilder::Build(const ObjectNode& root, Scene& scene, SceneObject* parent, const BuildContext& context,
                                      std::optional<Placement> placement, std::string_view rootName)
{
    Scene& target = parent ? parent->OwnerScene() : scene;
    std::string name = !root.Name.empty() ? root.Name : (!rootName.empty() ? std::string(rootName) : std::string("Object"));
    SceneObject& object = target.CreateObject(std::move(name), parent);
    object.SetActive(false); // held: nothing is attached yet, so this runs no handler

    std::vector<Made> made;
    Fill(root, object, context, made);
    // Must follow Fill, which writes the node's own local position and rotation to the root and
    // would overwrite the placement. The scale stays the node's.
    if (placement) {
        object.SetPosition(placement->Position);
        object.SetRotation(placement->Rotation);
    }
    if (context.Container) {
        for (const Made& m : made) {
            try {
                m.node->Type->Inject(*m.component, *context.Container);
            } catch (const std::exception& e) {
                Fail(context, *m.node, std::string("could not be injected: ") + e.what());
            }
        }
    }
    // Ends the hold. A root written with "Active": false stays inactive.
    object.SetActive(root.Active);
    return object;
}

} // namespace engine::templates
