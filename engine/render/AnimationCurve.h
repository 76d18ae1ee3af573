#pragma once
// A value over time from keyframes, each with a time, a value and the slopes going in and out, joined by
// cubic Hermite pieces. Before the first key and after the last the curve holds the end values; an infinite
// slope holds a key's value until the next key (a step). Keys are kept sorted by time.
#include <type_traits>
#include <vector>

#include "engine/assets/FieldReader.h"

namespace engine {

struct Keyframe {
    float Time = 0.0f;       // s (or whatever the curve runs over)
    float Value = 0.0f;
    float InTangent = 0.0f;  // value per unit of time, arriving
    float OutTangent = 0.0f; // value per unit of time, leaving

    template <class V>
    void Describe(V& v)
    {
        v("Time", Time);
        v("Value", Value);
        v("InTangent", InTangent);
        v("OutTangent", OutTangent);
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    void SetKeys(std::vector<Keyframe> keys);
    // The time of the last key; 0 without keys.
    float Length() const { return m_Keys.empty() ? 0.0f : m_Keys.back().Time; }

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    template <class V>
    void Describe(V& v)
    {
        v("Keys", m_Keys);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            SortKeys(&v);
    }

private:
    void SortKeys(assets::FieldReader* reader);
    std::vector<Keyframe> m_Keys;
};

} // namespace engine
