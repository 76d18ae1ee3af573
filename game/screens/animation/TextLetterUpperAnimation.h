#pragma once
// A letter pulse: each character of the label's text in turn (spaces too, by code point, never by UTF-8
// byte) grows to UpperLetterTextSize and shrinks back through a rich-text size tag, starting over at the end.
// The text is read once, when the component starts.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/render/AnimationCurve.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class TextLetterUpperAnimation final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TextLetterUpperAnimation)

    static constexpr const char* RichFormat = "<size={0}>{1}</size>";

    PathRef<engine::ui::Label> Text; // empty: the label on its own object
    engine::AnimationCurve ChangeSizeCurve;
    float UpperLetterTextSize = 48.0f;
    float ChangeSizeSpeed = 1.0f;

    // The captured text with its letter k (a code point) wrapped in the size tag.
    // Written into a buffer the component keeps, so pulsing allocates nothing once it has grown.
    const std::string& Compose(size_t letter, float size);
    size_t LetterCount() const { return m_Letters.size(); }

    template <class V>
    void Describe(V& v)
    {
        v("Text", Text.Path);
        v("ChangeSizeCurve", ChangeSizeCurve);
        v("UpperLetterTextSize", UpperLetterTextSize);
        v("ChangeSizeSpeed", ChangeSizeSpeed);
    }

protected:
    void OnStarted() override;

private:
    engine::async::Routine Pulse();
    engine::async::Routine Size(float from, float to, size_t letter);

    // The captured text split at code-point starts: letter k is m_Text[m_Letters[k] .. m_Letters[k + 1]).
    std::string m_Text;
    std::vector<size_t> m_Letters;
    float m_StartSize = 0.0f;
    std::string m_Composed;
};

} // namespace durnhold
