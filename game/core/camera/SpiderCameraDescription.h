#pragma once
// Frames the Spider: its position plus an offset.
#include "game/core/camera/CameraDescriptionBase.h"

namespace durnhold {

class ISpiderCameraTarget;

class SpiderCameraDescription : public CameraDescriptionBase {
public:
    DURN_ASSET(SpiderCameraDescription)

    engine::Vec2 Offset;                   // world units
    ISpiderCameraTarget* Spider = nullptr; // set at run time

    void Inject(ISpiderCameraTarget* spider) { Spider = spider; }
    engine::Vec2 CameraPosition() const override;

    template <class V>
    void Describe(V& v)
    {
        DescribeBase(v);
        v("Offset", Offset);
    }
};

} // namespace durnhold
