/*
 * Reads a scene file in two steps: Describe fills the fields, then each root object's components
 * are read.
 */
#include "engine/scene/SceneData.h"

#include "engine/assets/FieldReader.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTreeReader.h"

namespace engine {

void SceneData::ReadFields(assets::FieldReader& reader)
{
    m_File = reader.File();
    m_Assets = reader.Registry();
    Describe(reader);
    // Objects is empty until Describe has run. The second root's components are read under the
    // path "Objects[1]".
    for (size_t i = 0; i < Objects.size(); ++i)
        templates::ObjectTreeReader::ReadComponents(reader, Objects[i], reader.FieldPath("Objects[" + std::to_string(i) + "]"),
                                                    templates::ComponentRegistry::Main());
}

} // namespace engine
