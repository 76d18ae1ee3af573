#pragma once
// The component methods that designer data may call by name ("OpenWindow" "Open"): events set up in scenes
// and templates (a button's clicks) name a component type and a method without arguments, and the call finds
// that component on its target object when the event is raised. A base type registered under its own name
// serves every type derived from it.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"

namespace engine::templates {

class ComponentMethods {
public:
    // False when the object has no enabled-or-not component of the type.
    using Call = std::function<bool(SceneObject&)>;

    template <class T>
    void Register(std::string_view typeName, std::string_view method, void (T::*function)())
    {
        m_Calls[Key(typeName, method)] = [function](SceneObject& object) {
            T* target = object.GetComponent<T>();
            if (!target)
                return false;
            (target->*function)();
            return true;
        };
    }
    // Null when nothing of that name was registered.
    const Call* Find(std::string_view typeName, std::string_view method) const;

    static ComponentMethods& Main();

private:
    static std::string Key(std::string_view typeName, std::string_view method);
    std::map<std::string, Call, std::less<>> m_Calls;
};

} // namespace engine::templates
