#pragma once
// The language screen: one button per language of the game, in the localization's order. Pointing at one
// previews its language; clicking one ends the choice with the language last previewed and raises
// OnFinished. A skipped screen (shown before) builds nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/templates/Template.h"
#include "game/ui/windows/components/SkippableWindow.h"

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class LanguageButton;
class LanguageSelectScreen;

// What a routine waits on until a language was clicked.
class WaitForSelect {
public:
    explicit WaitForSelect(LanguageSelectScreen& selector);
    void LanguageSelected();
    void Reset() {}
    LanguageSelectScreen* Selector = nullptr;
    bool Result = false;

private:
    engine::ScopedConnection m_Finished;
};

class LanguageSelectScreen final : public SkippableWindow {
public:
    DURN_DESCRIBABLE(LanguageSelectScreen)

    void Inject(InjectedCreatingPrefabsFactory* factory) { Factory = factory; }

    const engine::templates::Template* ButtonRef = nullptr; // the button each language gets a copy of
    std::string Parent;                                      // path from the screen to where the copies go
    bool CloseOnFinish = true;                               // the choice closes the screen's window

    template <class V>
    void Describe(V& v)
    {
        v("ButtonRef", ButtonRef);
        v("Parent", Parent);
        v("CloseOnFinish", CloseOnFinish);
    }

    engine::Event<> OnFinished;
    bool IsClosed = false;
    InjectedCreatingPrefabsFactory* Factory = nullptr;

    void Skip() override;
    void Finish();
    const std::vector<engine::Ref<LanguageButton>>& Buttons() const { return m_Buttons; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void DisableButtons();
    engine::async::Routine WaitForChoice();

    std::vector<engine::Ref<LanguageButton>> m_Buttons;
    std::vector<engine::ScopedConnection> m_Clicks;
    std::unique_ptr<WaitForSelect> m_Wait;
};

} // namespace durnhold
