/*
 * Captures the label's text and font size once at start, notes where each code point begins, and
 * then runs one endless routine over those positions. Pulse picks the letter, Size moves it
 * between two sizes frame by frame, and Compose rebuilds the tagged text for each step.
 */
#include "game/screens/animation/TextLetterUpperAnimation.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace durnhold {

void TextLetterUpperAnimation::OnStarted()
{
    engine::ui::Label* label = Text.Get(Owner(), true);
    if (!label)
        return;
    m_Text = label->Text();
    m_StartSize = label->FontSize;
    m_Letters.clear();
    // Bytes of the form 10xxxxxx continue a code point, so "aéb" (four bytes) records the starts
    // 0, 1 and 3.
    for (size_t i = 0; i < m_Text.size(); ++i)
        if ((static_cast<unsigned char>(m_Text[i]) & 0xC0) != 0x80)
            m_Letters.push_back(i);
    // Pulse takes a remainder by the letter count, so it must not start with none.
    if (m_Letters.empty())
        return;
    m_Composed.reserve(m_Text.size() + 32);
    engine::async::Scheduler::Main().Start(*this, Pulse());
}

// Letter 1 of "abc" at size 30.5 gives "a<size=30.5>b</size>c". The next call overwrites the
// returned buffer.
const std::string& TextLetterUpperAnimation::Compose(size_t letter, float size)
{
    if (letter >= m_Letters.size())
        return m_Text;
    const size_t begin = m_Letters[letter];
    const size_t end = letter + 1 < m_Letters.size() ? m_Letters[letter + 1] : m_Text.size();
    std::string& out = m_Composed;
    out.clear();
    out.append(m_Text, 0, begin);
    fmt::format_to(std::back_inserter(out), "<size={}>", size);
    out.append(m_Text, begin, end - begin);
    out.append("</size>");
    out.append(m_Text, end, std::string::npos);
    return out;
}

engine::async::Routine TextLetterUpperAnimation::Pulse()
{
    for (size_t i = 0; IsActiveAndEnabled(); ++i) {
        const size_t letter = i % m_Letters.size();
        co_await Size(m_StartSize, UpperLetterTextSize, letter);
        co_await Size(UpperLetterTextSize, m_StartSize, letter);
        // A speed of zero or less, or NaN, ends the whole pulse, since Size could never advance.
        if (!(ChangeSizeSpeed > 0.0f))
            co_return;
    }
}

engine::async::Routine TextLetterUpperAnimation::Size(float from, float to, size_t letter)
{
    for (float t = 0.0f; t < 1.0f && IsActiveAndEnabled(); t += engine::Time::DeltaTime() * ChangeSizeSpeed) {
        const float f = engine::Clamp01(ChangeSizeCurve.Evaluate(t));
        if (engine::ui::Label* label = Text.Get(Owner(), true))
            label->SetText(Compose(letter, from + (to - from) * f));
        co_await engine::async::NextFrame{};
        if (!(ChangeSizeSpeed > 0.0f))
            co_return;
    }
}

} // namespace durnhold
