#pragma once
// Writes the "press any button" window's text in the current language from a table of its own, in place of
// the localized text, 0.2 s after that window opens. Nothing subscribes it to the window notices on this build.
#include <utility>
#include <vector>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class AnyKeyWindowTextAdjuster final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(AnyKeyWindowTextAdjuster)

    static constexpr const char* PressAnyKey = "pressAnyKey";
    static constexpr const char* TextPath = "WindowsAggregator/pressAnyKey window/Panel/Text_PressAnyKey";
    static constexpr float AdjustDelay = 0.2f; // s, scaled

    AnyKeyWindowTextAdjuster();

    // Has the signature of the window manager's open notice.
    void OnWindowOpen(const std::string& windowId, bool previousWindowIsClosed);
    void AdjustText();
    bool IsAdjustPending() const { return m_Countdown >= 0.0f; }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnUpdate() override;

private:
    // Language name -> text, in the order the log lists them.
    std::vector<std::pair<std::string, std::string>> _textByLanguage;
    float m_Countdown = -1.0f;
};

} // namespace durnhold
