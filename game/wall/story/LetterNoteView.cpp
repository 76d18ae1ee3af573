/*
 * Shows a note by giving its key to the label, and listens for the two closing inputs only while
 * enabled, so a hidden letter does not react to them.
 */
#include "game/wall/story/LetterNoteView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/input/interfaces/IInteractInput.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void LetterNoteView::Init(const std::string& noteLocalizationKey)
{
    // The key is kept even when no label is found to show it.
    m_NoteKey = noteLocalizationKey;
    engine::SceneObject* at = TextPath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), TextPath);
    if (LocalizedCanvasText* text = at ? at->GetComponentInChildren<LocalizedCanvasText>(true) : nullptr)
        text->SetId(noteLocalizationKey);
}

void LetterNoteView::OnEnabled()
{
    if (!m_Input)
        return;
    m_Skip = m_Input->OnSkip().AddScoped([this] { Close(); });
    m_Quit = m_Input->OnQuitInteraction().AddScoped([this] { Close(); });
}

void LetterNoteView::OnDisabled()
{
    // Assigning an empty connection drops the handler; the next enabling connects anew.
    m_Skip = {};
    m_Quit = {};
}

void LetterNoteView::Close() { Owner().SetActive(false); }

} // namespace durnhold
