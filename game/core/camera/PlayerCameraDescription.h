#pragma once
// Frames the hero: its position (or the origin while there is none) plus an offset.
#include "game/core/camera/CameraDescriptionBase.h"

namespace durnhold {

class IPlayerCameraTarget;

class PlayerCameraDescription : public CameraDescriptionBase {
public:
    DURN_ASSET(PlayerCameraDescription)

    engine::Vec2 Offset;                 // world units
    IPlayerCameraTarget* View = nullptr; // set at run time

    void Inject(IPlayerCameraTarget* view) { View = view; }
    engine::Vec2 CameraPosition() const override;

    template <class V>
    void Describe(V& v)
    {
        DescribeBase(v);
        v("Offset", Offset);
    }
};

} // namespace durnhold
