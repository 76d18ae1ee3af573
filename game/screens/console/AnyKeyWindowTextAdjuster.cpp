/*
 * Replaces the label text of the any-button window shortly after that window opens. The open
 * notice only starts a countdown; the update runs it down and calls AdjustText once, which finds
 * the label, removes its localization component and writes the entry for the current language. A
 * missing object or label is logged and ends the attempt.
 */
#include "game/screens/console/AnyKeyWindowTextAdjuster.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "game/core/log/Log.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {
namespace {
constexpr const char* Prefix = "[AnyKeyWindowTextAdjuster] ";
void Say(const std::string& text) { Log::i(Prefix + text); }
} // namespace

AnyKeyWindowTextAdjuster::AnyKeyWindowTextAdjuster()
    : _textByLanguage{
          {"Russian", "Нажмите любую кнопку"},
          {"English", "Press any button"},
          {"French", "Appuyer sur n'importe quel bouton"},
          {"Chinese (Simplified)", "按任意按钮"},
          {"German", "Drücke eine beliebige Taste"},
          {"Spanish", "Pulse cualquier botón"},
          {"Brazil", "Pressione qualquer botão"},
          {"Chinese (Traditional)", "按任一按鈕"},
          {"Korean", "아무 버튼이나 누릅니다"},
          {"Polish", "Naciśnij dowolny przycisk"},
          {"Japanese", "任意のボタンを押す"},
      }
{
}

void AnyKeyWindowTextAdjuster::OnWindowOpen(const std::string& windowId, bool)
{
    // Other windows are ignored; a repeated notice during the wait starts the delay again from 0.2
    // s.
    if (windowId == PressAnyKey)
        m_Countdown = AdjustDelay;
}

void AnyKeyWindowTextAdjuster::OnUpdate()
{
    // A negative countdown means that nothing is pending.
    if (m_Countdown < 0.0f)
        return;
    m_Countdown -= engine::Time::DeltaTime();
    if (m_Countdown > 0.0f)
        return;
    // Needed because a countdown that lands on exactly 0 does not count as idle and would fire
    // again on the next frame.
    m_Countdown = -1.0f;
    AdjustText();
}

void AnyKeyWindowTextAdjuster::AdjustText()
{
    engine::SceneObject* text = nullptr;
    if (engine::Application* app = engine::Application::Current())
        text = app->Scenes().FindObject(TextPath);
    // The component's own scene is tried when there is no application or its scenes do not hold
    // the path.
    if (!text)
        text = OwnerScene().Find(TextPath);
    if (!text) {
        Say(std::string("Could not find text game object at path: ") + TextPath);
        return;
    }
    auto* label = text->GetComponent<engine::ui::Label>();
    if (!label) {
        Say("The text object has no label component.");
        return;
    }
    // Without it the localization would write its own text over ours at the next language change.
    if (auto* localized = text->GetComponent<LocalizedCanvasText>())
        text->OwnerScene().Destroy(*localized);
    else
        Say("The text object has no localized text component.");
    const std::string& language = Localization::Language();
    // Names must match exactly, including case and brackets: "Chinese (Simplified)" is found,
    // "Chinese" is not.
    for (const auto& [name, value] : _textByLanguage)
        if (name == language) {
            Say("Localized successfully.");
            label->SetText(value);
            return;
        }
    // Reached only when no entry matched. The label text is not written, and the known names are
    // logged for comparison.
    Say("Could not find language: " + language + ", in languages:");
    for (const auto& entry : _textByLanguage)
        Say("- " + entry.first);
    Say("Text could not be adjusted.");
}

} // namespace durnhold
