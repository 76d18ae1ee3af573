/*
 * Evaluates a cubic Hermite curve over sorted keys. SetKeys and reading from data both end in
 * SortKeys, since Evaluate finds its segment by binary search and depends on the time order.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    m_Keys = std::move(keys);
    SortKeys(nullptr);
}

void AnimationCurve::SortKeys(assets::FieldReader* reader)
{
    const auto byTime = [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; };
    if (std::is_sorted(m_Keys.begin(), m_Keys.end(), byTime))
        return;
    if (reader)
        reader->Error("Keys", "keys out of time order; they are sorted");
    // Stable, so keys at the same time keep their given order and a jump between two values stays
    // the right way round.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), byTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0.0f;
    // NaN would fail each comparison and send the search past the last key, so it gets the first
    // value.
    if (std::isnan(time) || time <= m_Keys.front().Time)
        return m_Keys.front().Value;
    if (time >= m_Keys.back().Time)
        return m_Keys.back().Value;
    // The first key after the time; there is one before it, since time lies strictly inside.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.Time - a.Time;
    if (dt <= 0.0f)
        return b.Value;
    if (!std::isfinite(a.OutTangent) || !std::isfinite(b.InTangent))
        return a.Value;
    const float t = (time - a.Time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are per unit of time, hence the factor dt. Linear(0, 0, 2, 10) has slope 5; at time
    // 0.5, t is 0.25 and the terms are 0 + 1.40625 + 1.5625 - 0.46875 = 2.5.
    return h00 * a.Value + h10 * dt * a.OutTangent + h01 * b.Value + h11 * dt * b.InTangent;
}

} // namespace engine
