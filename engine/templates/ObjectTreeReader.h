#pragma once
// Reads object trees (ObjectNode) for templates and scenes: the objects' own fields through the FieldReader
// of the file, then each component entry by its "$type" through the component registry, checking its fields
// once so that a bad one gives a single error line naming the file and the field path.
#include <string>

namespace engine::assets {
class FieldReader;
}

namespace engine::templates {

struct ObjectNode;
class ComponentRegistry;

class ObjectTreeReader {
public:
    // The tree whose root object's fields are those of the reader's JSON object (a template file).
    static void Read(assets::FieldReader& reader, ObjectNode& root, const ComponentRegistry& components);

    // For a tree already read through Describe as a field (say an entry "Objects[2]" of a scene file):
    // turns its component entries into components, path naming the tree's root as error lines should.
    static void ReadComponents(assets::FieldReader& reader, ObjectNode& root, const std::string& path,
                               const ComponentRegistry& components);
};

} // namespace engine::templates
