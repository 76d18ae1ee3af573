#pragma once
// A call that designers wire to an event in scene or template data:
//   { "Target": "../Window", "Component": "OpenWindow", "Method": "Open" }
// Target is a path from the object that raises the event: empty for that object itself, names of children
// separated by "/", ".." for a parent. The component type and method must be registered with
// templates::ComponentMethods; an unknown pair is reported when the data is read and the call does nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

struct PersistentCall {
    std::string Target;
    std::string Component;
    std::string Method;

    // Calls it; false, with one error line naming the event, when the target object, its component or the
    // method is missing.
    bool Invoke(SceneObject& from, std::string_view eventName) const;
    // Every call of a list, in order; one failing call does not stop the others.
    static void InvokeAll(const std::vector<PersistentCall>& calls, SceneObject& from, std::string_view eventName);
    // The object a path names from another; null when there is none.
    static SceneObject* Resolve(SceneObject& from, std::string_view path);

    template <class V>
    void Describe(V& v)
    {
        v("Target", Target);
        v("Component", Component);
        v("Method", Method);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            Validate(v);
    }

private:
    void Validate(assets::FieldReader& reader);
};

} // namespace engine::ui
