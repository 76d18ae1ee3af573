/*
 * Creates a button for each language and waits for one to be clicked. A click runs Finish, which
 * freezes the buttons and raises OnFinished; WaitForSelect hears that and sets Result, which ends
 * the routine started in OnStarted.
 */
#include "game/screens/settings/LanguageSelectScreen.h"

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/screens/settings/LanguageButton.h"
#include "game/ui/localization/Localization.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

WaitForSelect::WaitForSelect(LanguageSelectScreen& selector) : Selector(&selector)
{
    // The handler captures this, so the object must stay at one address while connected; the
    // screen holds it by unique_ptr.
    m_Finished = selector.OnFinished.AddScoped([this] { LanguageSelected(); });
}

void WaitForSelect::LanguageSelected()
{
    m_Finished.Disconnect();
    Result = true;
}

void LanguageSelectScreen::OnStarted()
{
    // Skip must come before the start to keep the buttons from being built.
    if (IsClosed)
        return;
    m_Clicks.clear();
    engine::SceneObject* parent = Parent.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Parent);
    if (!parent)
        Log::e("LanguageSelectScreen on \"" + Owner().Name() + "\": field 'Parent': no object at \"" + Parent + "\"");
    if (!ButtonRef)
        Log::e("LanguageSelectScreen on \"" + Owner().Name() + "\": field 'ButtonRef': missing, the screen shows no languages");
    InjectedCreatingPrefabsFactory plain;
    InjectedCreatingPrefabsFactory& factory = Factory ? *Factory : plain;
    for (const std::string& language : Localization::Languages()) {
        LanguageButton* copy = parent && ButtonRef ? factory.Instantiate<LanguageButton>(*ButtonRef, parent) : nullptr;
        if (!copy)
            continue;
        copy->Owner().SetActive(true);
        copy->Init(language);
        if (engine::ui::Button* button = copy->Button()) {
            m_Clicks.push_back(button->OnClick.AddScoped([this] { Finish(); }));
            // Locked until the whole list is built, so no preview or click can come from a
            // half-filled screen.
            button->SetInteractable(false);
        }
        m_Buttons.emplace_back(copy);
    }
    for (const auto& b : m_Buttons)
        if (LanguageButton* button = b.Get())
            if (engine::ui::Button* ui = button->Button())
                ui->SetInteractable(true);
    m_Wait = std::make_unique<WaitForSelect>(*this);
    engine::async::Scheduler::Main().Start(*this, WaitForChoice());
}

// Looks at Result once per frame, and also ends if m_Wait is gone.
engine::async::Routine LanguageSelectScreen::WaitForChoice()
{
    while (m_Wait && !m_Wait->Result)
        co_await engine::async::NextFrame{};
}

void LanguageSelectScreen::OnDestroyed() { m_Clicks.clear(); }

void LanguageSelectScreen::DisableButtons()
{
    for (const auto& b : m_Buttons)
        if (LanguageButton* button = b.Get()) {
            if (engine::ui::Button* ui = button->Button())
                ui->SetEnabled(false);
            button->SetEnabled(false);
        }
}

void LanguageSelectScreen::Finish()
{
    // Comes first, so that pointing at another button can no longer change the chosen language
    // while listeners run and the window closes.
    DisableButtons();
    if (!OnFinished.Empty())
        OnFinished.Raise();
    // Closing comes after OnFinished, so listeners run first. A window without an ID is left open.
    if (CloseOnFinish)
        if (Window* window = Owner().GetComponentInParent<Window>(); window && !window->ID().empty())
            WindowsAggregator::CloseWindow(window->ID());
}

void LanguageSelectScreen::Skip()
{
    IsClosed = true;
    DisableButtons();
}

} // namespace durnhold
