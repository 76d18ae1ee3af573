#pragma once
// One way of framing the game: where the camera looks, how far it is zoomed, how fast it moves and zooms,
// and how close it must be before it stops chasing. The camera service keeps these in a priority list.
#include "engine/core/Math.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class CameraDescriptionBase : public BalanceObject {
public:
    float ChangeCameraDataSpeed = 0.0f; // per s: a move's progress grows by this much; 0 or less snaps
    float ChangeCameraSizeSpeed = 1.0f; // per s: a zoom's progress grows by this much; 0 or less: the entry below's
    int Size = 0;                       // world units, orthographic size; 0 or less: keep the entry below's
    float StoppingDistance = 0.0f;      // world units: farther than this from the target starts a new move
    int Priority = 1;                   // higher wins

    // The point to look at, world units.
    virtual engine::Vec2 CameraPosition() const = 0;

    template <class V>
    void DescribeBase(V& v)
    {
        v("ChangeCameraDataSpeed", ChangeCameraDataSpeed);
        v("ChangeCameraSizeSpeed", ChangeCameraSizeSpeed);
        v("Size", Size);
        v("StoppingDistance", StoppingDistance);
        v("Priority", Priority);
    }
};

} // namespace durnhold
