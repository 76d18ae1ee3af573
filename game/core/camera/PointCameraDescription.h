#pragma once
// Frames a fixed place: a point in the scene (the hub) plus a local offset.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/core/camera/CameraDescriptionBase.h"

namespace durnhold {

class PointCameraDescription : public CameraDescriptionBase {
public:
    DURN_ASSET(PointCameraDescription)

    engine::Vec2 CameraLocalPosition;           // world units, added to the hub's position
    engine::Ref<engine::SceneObject> CurrentHub; // set at run time

    void SetHubPoint(engine::SceneObject* point) { CurrentHub = point; }
    // The hub's position plus the local position; without a hub, the local position alone.
    engine::Vec2 CameraPosition() const override;

    template <class V>
    void Describe(V& v)
    {
        DescribeBase(v);
        v("CameraLocalPosition", CameraLocalPosition);
    }
};

} // namespace durnhold
