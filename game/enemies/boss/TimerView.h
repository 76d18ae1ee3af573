#pragma once
// The boss countdown label: shows a remaining time in its format, turns to the warning colour in the last
// seconds and pulses with a tick on each of them. The text is written into a fixed buffer and handed to the
// label only when it changes, so a running countdown costs no allocation.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "game/core/audio/AudioClipContext.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class TimerView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TimerView)

    std::string TimerTextPath;              // the child holding the label; empty: this object
    std::string TimeFormat = "mm\\:ss";     // m, mm: minutes; s, ss: seconds; \x: x as written
    int ExclusiveAnimationSeconds = 10;     // s: from here down the label warns and pulses
    engine::Color NotWarningColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color WarningColor{1.0f, 0.25f, 0.2f, 1.0f};
    engine::AnimationCurve PulseCurve;      // extra scale over the pulse's 1 s
    AudioClipContext TickAudioContext;
    int LastSecondsValue = -1;              // the whole second last shown

    template <class V>
    void Describe(V& v)
    {
        v("TimerText", TimerTextPath);
        v("TimeFormat", TimeFormat);
        v("ExclusiveAnimationSeconds", ExclusiveAnimationSeconds);
        v("NotWarningColor", NotWarningColor);
        v("WarningColor", WarningColor);
        v("PulseCurve", PulseCurve);
        v("TickAudioContext", TickAudioContext);
    }

    void SetTime(float seconds);

    engine::ui::Label* TimerText() const;
    // The text last written.
    std::string_view Text() const { return {m_Buffer.data(), m_Length}; }
    bool IsPulsing() const;
    int Pulses() const { return m_Pulses; }

    // Writes the minutes and seconds of a span of whole milliseconds in the format; returns the length.
    static std::size_t Format(std::string_view format, long long milliseconds, char* out, std::size_t capacity);

protected:
    void OnStarted() override;

private:
    engine::async::Routine Pulse();

    std::array<char, 32> m_Buffer{};
    std::size_t m_Length = 0;
    bool m_HasText = false;
    int m_Pulses = 0;
    engine::async::RoutineHandle m_Pulse;
};

} // namespace durnhold
