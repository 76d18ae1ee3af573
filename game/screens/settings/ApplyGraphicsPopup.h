#pragma once
// The options window's confirmation of new graphics values: shown by Init, it counts down in real time and
// answers "revert" by itself when the time runs out; the apply button answers keep, the decline button
// revert. The first answer stands. Disabled while it waits (its window closing), it answers revert.
#include <memory>
#include <stop_token>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/localization/LocalizedString.h"

namespace durnhold {

class ApplyGraphicsPopup final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ApplyGraphicsPopup)

    std::string TimerText; // paths from this object; the timer is a LocalizedCanvasText
    LocalizedString TimerSecString;
    std::string ApplyButton;
    std::string DeclineButton;

    template <class V>
    void Describe(V& v)
    {
        v("TimerText", TimerText);
        v("TimerSecString", TimerSecString);
        v("ApplyButton", ApplyButton);
        v("DeclineButton", DeclineButton);
    }

    // Shows the popup and starts the countdown; the answer: true keep, false revert.
    engine::async::Task<bool> Init(float secondsDelay);
    void SetResultAndQuit(bool result);
    bool IsWaiting() const { return m_Source != nullptr; }
    // "15" put before text with its "#" taken out; empty without a text.
    static std::string SetSecondsInText(float seconds, const std::string* text);

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::async::Task<void> Countdown(float seconds, std::stop_token token);
    void WriteTimer(float seconds);
    // Gives the answer once; false when one was given already.
    bool Answer(bool result);
    void Hide();

    std::unique_ptr<engine::async::TaskCompletionSource<bool>> m_Source;
    std::stop_source m_Countdown;
    engine::ScopedConnection m_Apply, m_Decline;
};

} // namespace durnhold
