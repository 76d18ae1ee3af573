/*
 * Looks up registered calls in one map under a joined "Type.Method" key, with a process-wide
 * instance created on first use.
 */
#include "engine/templates/ComponentMethods.h"

namespace engine::templates {

std::string ComponentMethods::Key(std::string_view typeName, std::string_view method)
{
    std::string key(typeName);
    key += '.';
    key += method;
    return key;
}

// Builds the same key as Register; the match is exact and case-sensitive.
const ComponentMethods::Call* ComponentMethods::Find(std::string_view typeName, std::string_view method) const
{
    auto it = m_Calls.find(Key(typeName, method));
    return it == m_Calls.end() ? nullptr : &it->second;
}

ComponentMethods& ComponentMethods::Main()
{
    static ComponentMethods methods;
    return methods;
}

} // namespace engine::templates
