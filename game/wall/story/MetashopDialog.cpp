/*
 * Runs a queue of dialogues as one coroutine that polls the view, while a separate input callback
 * moves the text on. Play picks a prediction, and PredictionAsync waits until the view's object is
 * inactive. OnSkip shares m_CurrentDialogs and m_CurrentDialogIndex with it and ends the wait by
 * hiding that object. The input must be injected before OnStarted, the last call that tries to
 * subscribe.
 */
#include "game/wall/story/MetashopDialog.h"

#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/wall/story/DialogView.h"

namespace durnhold {

void MetashopDialog::OnCreated() { Subscribe(); }

void MetashopDialog::Subscribe()
{
    // Without an input the flag stays false, so the call from OnStarted can try again; once set,
    // it prevents a second connection.
    if (m_IsSubscribed || !m_Input)
        return;
    m_IsSubscribed = true;
    m_SkipConnection = m_Input->OnSkip().AddScoped([this] { OnSkip(); });
    for (auto& prediction : Predictions)
        if (prediction && m_Factory)
            m_Factory->Inject(*prediction);
}

void MetashopDialog::OnDestroyed() { m_SkipConnection = {}; }

DialogView* MetashopDialog::View()
{
    // Looked up on first use and again whenever the cached reference is empty; null if the object
    // or its component is not found.
    if (!m_View)
        if (engine::SceneObject* at = engine::ui::PersistentCall::Resolve(Owner(), DialogViewPath))
            if (DialogView* view = at->GetComponent<DialogView>())
                m_View = view;
    return m_View.Get();
}

void MetashopDialog::OnStarted()
{
    // An object given its services after creation listens from its start.
    Subscribe();
    m_Playing = Play();
}

engine::async::Task<void> MetashopDialog::Play()
{
    if (DialogView* view = View())
        view->Owner().SetActive(false);
    for (auto& prediction : Predictions) {
        if (!prediction || !prediction->IsStartPrediction())
            continue;
        if (prediction->Dialog().empty()) {
            Log::e("[MetashopDialog] " + prediction->PredictionName() + ": the conversation has no lines");
            continue;
        }
        m_IsInteracted = true;
        co_await PredictionAsync(*prediction);
        if (!View())
            co_return;
        m_IsInteracted = false;
    }
}

engine::async::Task<void> MetashopDialog::PredictionAsync(IDialogPrediction& prediction)
{
    m_CurrentDialogIndex = 0;
    m_CurrentDialogs = &prediction.Dialog();
    if (m_CurrentDialogs->empty())
        co_return;
    SetDialog((*m_CurrentDialogs)[0]);
    DialogView* view = View();
    if (!view)
        co_return;
    // Yields between checks until OnSkip hides the view. View() is asked afresh after each yield,
    // because the view may be gone by then.
    while (DialogView* shown = View()) {
        if (!shown->Owner().ActiveSelf())
            break;
        co_await engine::async::Yield{};
    }
    if (!View())
        co_return; // the scene is being left: not read
    prediction.SetDirty();
    m_CurrentDialogs = nullptr;
}

void MetashopDialog::OnSkip()
{
    if (!m_IsInteracted || !m_CurrentDialogs)
        return;
    // With three lines the index goes 0, 1, 2, and the third skip makes it 3, which hides the view
    // instead of showing a line.
    ++m_CurrentDialogIndex;
    if (m_CurrentDialogIndex < static_cast<int>(m_CurrentDialogs->size())) {
        SetDialog((*m_CurrentDialogs)[static_cast<size_t>(m_CurrentDialogIndex)]);
        return;
    }
    if (DialogView* view = View())
        view->Owner().SetActive(false);
}

void MetashopDialog::SetDialog(const StoryLocationDescription::Dialog& line)
{
    DialogView* view = View();
    if (!view)
        return;
    view->Owner().SetActive(true);
    const std::string& pointPath = line.IsPlayerSpeak ? PlayerDialogPointPath : NpcDialogPointPath;
    if (engine::SceneObject* point = engine::ui::PersistentCall::Resolve(Owner(), pointPath))
        view->Owner().SetPosition(point->Position());
    view->SetText(line.Key).Forget();
}

} // namespace durnhold
