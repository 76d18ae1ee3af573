/*
 * Fills a template from its JSON and keeps the file name and registry that later copies are built
 * with.
 */
#include "engine/templates/Template.h"

#include "engine/assets/FieldReader.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTreeReader.h"

namespace engine::templates {

void Template::ReadFields(assets::FieldReader& reader)
{
    m_File = reader.File();
    m_Assets = reader.Registry();
    // Starting from a fresh node keeps a repeated read from mixing with the previous tree.
    m_Root = ObjectNode{};
    ObjectTreeReader::Read(reader, m_Root, ComponentRegistry::Main());
}

} // namespace engine::templates
