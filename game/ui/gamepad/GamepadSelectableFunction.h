#pragma once
// Which element of a group a stick direction highlights next. The direction choice scores every selectable
// element within 45 degrees of the direction by its distance over the cosine of its angle and takes the
// lowest score; elements closer than 1/16 of a unit to the origin never count. On a phone it chooses nothing:
// the content there leans on neighbour groups, numbers and receivers instead. One pass, nothing allocated.
#include <vector>

#include "engine/core/Math.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {

class GamepadSelectableFunction {
public:
    static constexpr float MinimumDistance = 0.0625f;   // world units
    static constexpr float MinimumCosine = 0.70710677f; // 45 degrees, which still counts

    template <class T>
    static bool ChangeSelected_DirectionBased(engine::Vec2 inputDirection, const std::vector<T*>& groupSelectables, T* oldSelected,
                                              T*& newSelected)
    {
        newSelected = nullptr;
        if (MobilePlatform::IsMobile())
            return false;
        if (groupSelectables.size() <= 1) {
            newSelected = oldSelected;
            return false;
        }
        // The group selects an element before it moves; without an origin there is nothing to measure from.
        if (!oldSelected)
            return false;
        const float length = inputDirection.Length();
        const engine::Vec2 d = length > 0.00001f ? inputDirection / length : engine::Vec2{};
        const engine::Vec2 origin = oldSelected->Position();
        float best = 3.4028235e38f;
        for (T* e : groupSelectables) {
            if (!e || !e->IsSelectable())
                continue;
            const engine::Vec2 v = e->Position() - origin;
            const float dist = v.Length();
            if (!(dist > MinimumDistance))
                continue;
            const float cos = engine::Vec2::Dot(d, v) / dist;
            if (cos < MinimumCosine)
                continue;
            const float score = dist / cos;
            if (score < best) {
                best = score;
                newSelected = e;
            }
        }
        return newSelected != nullptr;
    }

    // Steps through the list from the old element: backwards for left or up, forwards for right or down.
    template <class T>
    static bool ChangeSelected_ListBased(engine::Vec2 direction, const std::vector<T*>& groupSelectables, T* oldSelected, T*& newSelected)
    {
        newSelected = oldSelected;
        if (groupSelectables.size() <= 1)
            return false;
        const float ax = direction.x < 0 ? -direction.x : direction.x;
        const float ay = direction.y < 0 ? -direction.y : direction.y;
        const bool backwards = (ax > ay && direction.x <= 0.0f) || (ax <= ay && direction.y > 0.0f);
        long index = -1;
        for (size_t i = 0; i < groupSelectables.size(); ++i)
            if (groupSelectables[i] == oldSelected)
                index = static_cast<long>(i);
        const long count = static_cast<long>(groupSelectables.size());
        for (long i = backwards ? index - 1 : index + 1; i >= 0 && i < count; i += backwards ? -1 : 1) {
            T* e = groupSelectables[static_cast<size_t>(i)];
            if (e && e->IsSelectable()) {
                newSelected = e;
                return true;
            }
        }
        return false;
    }
};

} // namespace durnhold
