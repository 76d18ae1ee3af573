#pragma once
// Takes objects off a screen by path: a child of a root, or an object of any loaded scene. A path that names
// nothing removes nothing. The object goes at the end of the frame.
#include <string_view>

namespace engine {
class SceneManager;
class SceneObject;
} // namespace engine

namespace durnhold {

class RemoveElements {
public:
    static void DestroyChild(engine::SceneObject& root, std::string_view path);
    static void DestroyAtPath(engine::SceneManager& scenes, std::string_view path);
};

} // namespace durnhold
