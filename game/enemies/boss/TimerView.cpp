/*
 * Turns a remaining time into label text, colour and a once-a-second pulse. SetTime drives it all:
 * it rounds to milliseconds, formats into a local buffer, compares that with the last text and
 * then decides on warning and tick. The pulse runs as a routine on the scheduler, and its handle
 * is kept so a new one can replace it. OnStarted only prepares the label's glyphs.
 */
#include "game/enemies/boss/TimerView.h"

#include <cmath>
#include <cstring>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

engine::ui::Label* TimerView::TimerText() const
{
    engine::SceneObject* object = TimerTextPath.empty() ? &Owner() : Owner().FindChild(TimerTextPath);
    return object ? object->GetComponent<engine::ui::Label>() : nullptr;
}

// Negative time is written as zero, and minutes wrap at the hour: 3,660,000 ms is 61 minutes and
// shows as 01:01 in the default format. Text that does not fit is cut, with one place kept for the
// terminator.
std::size_t TimerView::Format(std::string_view format, long long milliseconds, char* out, std::size_t capacity)
{
    if (milliseconds < 0)
        milliseconds = 0;
    const long long totalSeconds = milliseconds / 1000;
    const int minutes = static_cast<int>((totalSeconds / 60) % 60); // hours are not shown
    const int seconds = static_cast<int>(totalSeconds % 60);
    std::size_t n = 0;
    auto put = [&](char c) {
        if (n + 1 < capacity)
            out[n++] = c;
    };
    // Values stay within 0 to 59, so two digits suffice. With 65,000 ms, "m" gives 1 and "mm"
    // gives 01; a single letter still writes both digits from 10 up.
    auto number = [&](int value, bool twoDigits) {
        if (twoDigits || value >= 10)
            put(static_cast<char>('0' + value / 10));
        put(static_cast<char>('0' + value % 10));
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // The character after a backslash is copied as it is, even m or s; a backslash at the very
        // end is written itself.
        if (c == '\\' && i + 1 < format.size()) {
            put(format[++i]);
        } else if (c == 'm' || c == 's') {
            const bool twoDigits = i + 1 < format.size() && format[i + 1] == c;
            number(c == 'm' ? minutes : seconds, twoDigits);
            if (twoDigits)
                ++i;
        } else {
            put(c);
        }
    }
    if (capacity > 0)
        out[n] = '\0';
    return n;
}

void TimerView::OnStarted()
{
    // Every figure the countdown can show is drawn into the glyph cache once now, so a text that changes each
    // second later finds its glyphs there.
    engine::ui::Label* label = TimerText();
    if (!label)
        return;
    const std::string shown = label->Text();
    label->SetText("0123456789:");
    // The layout has to run while the digits are set, before the old text is put back.
    label->UpdateLayout();
    label->SetText(shown);
    label->UpdateLayout();
}

void TimerView::SetTime(float seconds)
{
    // Text and warning both use the rounded value, so they agree at the edge: 9.9996 s becomes
    // 10,000 ms and counts as 10.
    const long long milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    const double total = static_cast<double>(milliseconds) / 1000.0;
    std::array<char, 32> text{};
    const std::size_t length = Format(TimeFormat, milliseconds, text.data(), text.size());
    engine::ui::Label* label = TimerText();
    // m_HasText forces the first write, even when the format yields an empty text that would equal
    // the initial buffer.
    if (!m_HasText || length != m_Length || std::memcmp(text.data(), m_Buffer.data(), length) != 0) {
        m_Buffer = text;
        m_Length = length;
        m_HasText = true;
        if (label)
            label->SetText(Text());
    }
    const bool warning = total <= static_cast<double>(ExclusiveAnimationSeconds);
    if (label)
        label->color = warning ? WarningColor : NotWarningColor;
    const int whole = static_cast<int>(std::trunc(total));
    // Ticks once per whole second however often it is called: 9.9 and 9.2 both truncate to 9, so
    // only the first of them ticks.
    if (warning && whole != LastSecondsValue) {
        // The old pulse is stopped first, otherwise two routines would set the same scale.
        if (engine::async::Scheduler::Main().IsRunning(m_Pulse))
            engine::async::Scheduler::Main().Stop(m_Pulse);
        if (Owner().ActiveInHierarchy())
            m_Pulse = engine::async::Scheduler::Main().Start(*this, Pulse());
        ++m_Pulses;
        AdvancedAudioManager::Play(TickAudioContext);
    }
    LastSecondsValue = whole;
}

bool TimerView::IsPulsing() const { return engine::async::Scheduler::Main().IsRunning(m_Pulse); }

engine::async::Routine TimerView::Pulse()
{
    engine::SceneObject* object = TimerTextPath.empty() ? &Owner() : Owner().FindChild(TimerTextPath);
    if (!object)
        co_return;
    // Checked again after each frame, because the object may be destroyed while the routine waits.
    engine::Ref<engine::SceneObject> target(object);
    float t = 0.0f;
    while (t < 1.0f) {
        engine::SceneObject* o = target.Get();
        if (!o)
            co_return;
        // The curve adds to the normal scale, so a value of 0.2 draws the label at 1.2.
        const float c = PulseCurve.Evaluate(t);
        o->SetLocalScale({1.0f + c, 1.0f + c});
        co_await engine::async::NextFrame{};
        t += engine::Time::DeltaTime();
    }
}

} // namespace durnhold
