/*
 * Resolves type names to shared descriptions, through either a replacement registry or the
 * process-wide one.
 */
#include "engine/templates/ComponentRegistry.h"

namespace engine::templates {

const ComponentType* ComponentRegistry::Find(std::string_view name) const
{
    auto it = m_Types.find(name);
    return it == m_Types.end() ? nullptr : it->second;
}

ComponentRegistry& ComponentRegistry::Main()
{
    static ComponentRegistry process;
    // SetMain(nullptr) brings the process-wide registry back, its registrations intact.
    return s_Main ? *s_Main : process;
}

} // namespace engine::templates
