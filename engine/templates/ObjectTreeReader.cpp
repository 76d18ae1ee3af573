/*
 * Turns JSON into an ObjectNode tree in two steps: Describe reads the objects' plain fields and
 * leaves each "Components" list as raw JSON, then ReadComponents walks the tree depth first and
 * replaces that JSON with ComponentNodes. Decoding an entry into a detached component both reports
 * its errors and records the values for later copies.
 */
#include "engine/templates/ObjectTreeReader.h"

#include <exception>

#include "engine/assets/FieldReader.h"
#include "engine/templates/ComponentPrototype.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectNode.h"

namespace engine::templates {
namespace {
// The root's path is empty, so its fields get no leading dot: "Layer" at the root,
// "Children[0].Layer" in its first child.
std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }
} // namespace

void ObjectTreeReader::Read(assets::FieldReader& reader, ObjectNode& root, const ComponentRegistry& components)
{
    root.Describe(reader);
    ReadComponents(reader, root, {}, components);
}

void ObjectTreeReader::ReadComponents(assets::FieldReader& reader, ObjectNode& node, const std::string& path,
                                      const ComponentRegistry& components)
{
    // A layer of 32 is reported and becomes 0, so later code can rely on the range.
    if (node.Layer < 0 || node.Layer > 31) {
        reader.Error(Join(path, "Layer"), "expected a layer from 0 to 31, got " + std::to_string(node.Layer));
        node.Layer = 0;
    }

    // The raw JSON is moved out and the member reset, so it is not kept beside the parsed nodes. A
    // second call on the same tree would find no entries and leave Components empty.
    const nlohmann::json entries = std::move(node.ComponentEntries);
    node.ComponentEntries = nullptr;
    node.Components.clear();
    if (!entries.is_null() && !entries.is_array())
        reader.Error(Join(path, "Components"), "a list", entries);
    if (entries.is_array()) {
        node.Components.reserve(entries.size());
        // The index counts skipped entries too, so "Components[2]" in an error line matches the
        // file even when node.Components ends up shorter.
        for (size_t i = 0; i < entries.size(); ++i) {
            const nlohmann::json& entry = entries[i];
            const std::string at = Join(path, "Components[" + std::to_string(i) + "]");
            if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string()) {
                reader.Error(at, "an object with a \"$type\"", entry);
                continue;
            }
            const std::string typeName = entry["$type"].get<std::string>();
            const ComponentType* type = components.Find(typeName);
            if (!type) {
                reader.Error(at + ".$type", "unknown component type \"" + typeName + "\"");
                continue;
            }
            ComponentNode component;
            component.Type = type;
            component.Fields = entry;
            component.Path = at;
            // Read once into a detached copy: this is where the entry's errors are reported, and, when there
            // are none, the copy stays as the values every instance takes over.
            assets::FieldReader fields(reader.Registry(), reader.File(), component.Fields, at);
            auto prototype = std::make_shared<ComponentPrototype>();
            bool read = false;
            try {
                prototype->Decoded = type->CreateDetached();
                // Recording is set up before ReadFields runs, so that the values it reads reach
                // the prototype.
                fields.RecordInto(prototype->Fields);
                type->Fields(*prototype->Decoded).ReadFields(fields);
                fields.ReportUnknownFields();
                read = true;
            } catch (const std::exception& e) {
                fields.Error(at, std::string("could not be read: ") + e.what());
            }
            // Taken after the catch block, so that an exception reported there marks the entry as
            // well.
            component.HadErrors = fields.ErrorCount() > 0;
            if (read && !component.HadErrors)
                component.Prototype = std::move(prototype);
            // An entry with errors is kept, only without a prototype, so copies still get the
            // component.
            node.Components.push_back(std::move(component));
        }
    }

    for (size_t i = 0; i < node.Children.size(); ++i)
        ReadComponents(reader, node.Children[i], Join(path, "Children[" + std::to_string(i) + "]"), components);
}

} // namespace engine::templates
