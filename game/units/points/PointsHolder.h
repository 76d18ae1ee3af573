#pragma once
// Collects the markers of one kind under its object when the object is created: each child's own descendants
// first (recursively), then the child itself, siblings in order; its own object is not looked at. The list is
// filled once, so later changes of the hierarchy are not seen. The points are held by Ref: a destroyed one
// reads as none.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace durnhold {

template <class T>
class PointsHolder : public engine::Component {
public:
    const std::vector<engine::Ref<T>>& Points() const { return m_Points; }

protected:
    void OnCreated() override
    {
        m_Points.clear();
        for (engine::SceneObject* child : Owner().Children())
            Collect(*child);
    }

private:
    void Collect(engine::SceneObject& object)
    {
        for (engine::SceneObject* child : object.Children())
            Collect(*child);
        if (T* point = object.GetComponent<T>())
            m_Points.emplace_back(point);
    }

    std::vector<engine::Ref<T>> m_Points;
};

} // namespace durnhold
