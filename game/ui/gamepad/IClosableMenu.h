#pragma once
// A menu that a cancel nobody else takes closes: the navigation looks for the nearest one above its group.

namespace engine {
class SceneObject;
}

namespace durnhold {

class IClosableMenu {
public:
    virtual ~IClosableMenu() = default;
    virtual engine::SceneObject& GameObject() const = 0;
    virtual void Close() = 0;
};

} // namespace durnhold
