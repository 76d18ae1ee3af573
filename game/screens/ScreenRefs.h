#pragma once
// How the screens' components find the objects their templates name: a path from the component's own object
// ("" for itself, child names separated by "/", ".." for a parent), resolved once and kept as a checked
// handle, so a destroyed target reads as none.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

// The object a path names from another; none for an empty path when emptyIsSelf is false.
inline engine::SceneObject* ResolvePath(engine::SceneObject& from, const std::string& path, bool emptyIsSelf = false)
{
    if (path.empty())
        return emptyIsSelf ? &from : nullptr;
    return engine::ui::PersistentCall::Resolve(from, path);
}

// A component on the object a path names (inactive objects and disabled components included).
template <class T>
T* ResolveComponent(engine::SceneObject& from, const std::string& path, bool emptyIsSelf = false)
{
    engine::SceneObject* o = ResolvePath(from, path, emptyIsSelf);
    return o ? o->GetComponent<T>() : nullptr;
}

// A path kept with the handle it resolved to: resolved on first use, again while it reads as none.
template <class T>
struct PathRef {
    std::string Path;
    engine::Ref<T> Cached;

    T* Get(engine::SceneObject& from, bool emptyIsSelf = false)
    {
        if (!Cached)
            if (T* t = ResolveComponent<T>(from, Path, emptyIsSelf))
                Cached = t;
        return Cached.Get();
    }
};

// The same for a plain object.
struct ObjectPath {
    std::string Path;
    engine::Ref<engine::SceneObject> Cached;

    engine::SceneObject* Get(engine::SceneObject& from)
    {
        if (!Cached)
            if (engine::SceneObject* o = ResolvePath(from, Path))
                Cached = o;
        return Cached.Get();
    }
};

} // namespace durnhold
